/*
 * Switches the look of selected items by moving image files within the theme's image folder and
 * reloading the theme. `CopyItemBackgroundToSelected` must run first: it saves the theme's
 * selected image and leaves the plain one in the shown place. `SwitchItemBackgroundImages` then
 * exchanges the shown file with the waiting one, restoring a missing waiting file from its backup.
 */
#include "theme/item_images.h"

#include "base/files.h"
#include "base/paths.h"
#include "core/host/theme_metrics.h"
#include "platform/reaper/edit_scopes.h"
#include "platform/reaper/functions.h"
#include "platform/win32/shell_files.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>

namespace orvik {
namespace {

constexpr std::string_view kPlain = "item_bg.png";
constexpr std::string_view kShown = "item_bg_sel.png";
constexpr std::string_view kPlainWaiting = "item_bg_notsel.png";
constexpr std::string_view kSelectedWaiting = "item_bg_issel.png";
constexpr std::string_view kSelectedBackup = "item_bg_issel_back.png";

std::string InFolder(std::string_view folder, std::string_view name)
{
    return BackslashesToSlashes(fmt::format("{}\\{}", folder, name));
}

void ReloadTheme()
{
    const RefreshHold hold;
    if (const char* theme = reaper::GetLastColorThemeFile())
        reaper::OpenColorThemeFile(theme);
}

} // namespace

void CopyItemBackgroundToSelected()
{
    const std::string folder = GetThemeImageFolder();
    const std::string plain = InFolder(folder, kPlain);
    // An empty folder would give paths that begin at the drive's root, so it is ruled out before a
    // file is touched.
    if (folder.empty() || !FileExists(plain))
        return;

    const std::string shown = InFolder(folder, kShown);
    const std::string backup = InFolder(folder, kSelectedBackup);
    // An existing backup is kept, because after the first run the shown file is already the plain
    // copy. If the backup cannot be made, the shown image stays, since overwriting it would lose
    // the theme's own.
    if (FileExists(shown) && !FileExists(backup) && !CopyFileContents(shown, backup))
        return;
    CopyFileContents(plain, shown);
}

void SwitchItemBackgroundImages(bool showSelected)
{
    const std::string folder = GetThemeImageFolder();
    if (folder.empty())
        return;
    const std::string shown = InFolder(folder, kShown);
    const std::string plain = InFolder(folder, kPlainWaiting);
    const std::string selected = InFolder(folder, kSelectedWaiting);
    // The shown file is moved aside first to free its name. A second true in a row would store the
    // selected look under the plain waiting name, and the next false would then show the wrong
    // image.
    if (showSelected) {
        RestoreFileFromBackup(selected, kSelectedBackup);
        MoveFileReplacing(shown, plain);
        MoveFileReplacing(selected, shown);
    } else {
        RestoreFileFromBackup(plain, kPlain);
        MoveFileReplacing(shown, selected);
        MoveFileReplacing(plain, shown);
    }
    ReloadTheme();
}

bool RestoreFileFromBackup(std::string_view target, std::string_view backupName)
{
    if (FileExists(target))
        return true;
    // The backup is sought in the target's own folder: "C:/Theme/item_bg_issel.png" leads to
    // "C:/Theme/item_bg_issel_back.png".
    const std::size_t slash = target.find_last_of("/\\");
    const std::string backup = slash == std::string_view::npos
                                   ? std::string{backupName}
                                   : fmt::format("{}/{}", target.substr(0, slash), backupName);
    if (!FileExists(backup)) {
        fmt::print(stderr, "Backup file does not exist: {}\n", backup);
        return false;
    }
    if (!CopyFileContents(backup, target)) {
        fmt::print(stderr, "Error copying file from {} to {}\n", backup, target);
        return false;
    }
    return true;
}

bool CopyFileContents(std::string_view source, std::string_view destination)
{
    // A source that cannot be read leaves the destination untouched.
    const std::optional<std::string> contents = ReadWholeFile(source);
    return contents && WriteWholeFile(destination, *contents);
}

} // namespace orvik
