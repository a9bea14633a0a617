/*
 * Reads the current theme's zoom from a layout query, its font height from the colour theme
 * structure and its image folder from the theme file. The line height combines the first two.
 */
#include "core/host/theme_metrics.h"

#include "base/files.h"
#include "base/ini_file.h"
#include "base/numbers.h"
#include "base/parse.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/host/host_ini.h"
#include "platform/reaper/functions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace orvik {
namespace {

/// Windows drops the dots and blanks at the end of a name, so ".. " may climb as well.
bool IsParentFolderName(std::string_view name)
{
    // A name such as "..dark" is no climb, because a character other than a dot or blank follows.
    return name.starts_with("..") && name.find_first_not_of(". ") == std::string_view::npos;
}

bool ClimbsOut(std::string_view relativePath)
{
    return std::ranges::any_of(SplitText(BackslashesToSlashes(relativePath), '/'),
                               IsParentFolderName);
}

} // namespace

double GetThemeDpiScale()
{
    constexpr int kLayoutScaleQuery = -3;
    constexpr double kUnitsPerScale = 256.0;
    char answer[16]{};
    reaper::ThemeLayout_GetLayout("trans", kLayoutScaleQuery, answer, sizeof answer);
    // An answer of 384 gives 1.5. Zero or less counts as no answer and gives 1.0, which keeps the
    // result positive.
    const int units = ParseIntText(answer);
    return units > 0 ? units / kUnitsPerScale : 1.0;
}

int GetThemeFontHeight()
{
    constexpr int kFontHeightField = 15;
    int bytes = 0;
    const auto* fields = static_cast<const std::int32_t*>(reaper::GetColorThemeStruct(&bytes));
    const int fieldCount = bytes / static_cast<int>(sizeof *fields);
    // Field 15 needs a structure of at least 64 bytes. Windows font heights may be negative, hence
    // the absolute value.
    return fields && kFontHeightField < fieldCount ? std::abs(fields[kFontHeightField]) : 0;
}

int GetThemeFontLineHeight()
{
    // Whole-number division drops the fraction before the zoom applies: 13 gives 17, and 16 gives
    // 22, which becomes 33 at 1.5.
    const int unscaled = GetThemeFontHeight() * 11 / 8;
    return RoundToInt(unscaled * GetThemeDpiScale());
}

std::string GetThemeImageFolder()
{
    const std::string folder = GetThemeImageFolderUnchecked();
    return IsFolder(folder) ? folder : "";
}

std::string GetThemeImageFolderUnchecked()
{
    const std::string themeFile{TextOrEmpty(reaper::GetLastColorThemeFile())};
    // Only the file name is cut off, so the parent keeps its separator and the image folder can be
    // appended directly.
    const std::string parent = themeFile.substr(0, themeFile.size() - FileName(themeFile).size());
    const std::string images = ReadIniValue(themeFile, kHostIniSection, "ui_img").value_or("");

    // Themes are downloaded from anywhere, and files get written and renamed in this folder.
    if (parent.empty() || images.empty() || ClimbsOut(images))
        return {};
    return parent + images;
}

} // namespace orvik
