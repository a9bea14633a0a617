/*
 * Edits ReaPack's configuration as text and starts its synchronization. Registration reads the
 * file, stores an exact copy as the backup, and only then writes the changed text over the
 * original. Restoring moves that copy back. The paths go through the host's resource folder
 * lookup.
 */
#include "core/update/reapack.h"

#include "base/files.h"
#include "base/ini_file.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/host/host_ini.h"
#include "core/update/distribution.h"
#include "platform/reaper/commands.h"
#include "platform/win32/shell_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace orvik {
namespace {

constexpr std::string_view kLibraryFile = "UserPlugins\\reaper_reapack-x64.dll";
constexpr std::string_view kConfigFile = "reapack.ini";
constexpr std::string_view kBackupFile = "reapack_bck.ini";

constexpr std::string_view kRemotesSection = "remotes";
constexpr std::string_view kRemoteKeyPrefix = "remote";
constexpr std::string_view kOurRemoteName = "Orvik";

/// The value of a key "remoteN", as views into it.
struct Remote {
    std::string_view name;
    std::string_view address;
    std::string_view enabled;
    std::string_view autoInstall;
};

std::optional<Remote> ParseRemote(std::string_view value)
{
    // Three separators make four fields. A value with fewer is not understood, and its entry is
    // kept as it was.
    if (std::ranges::count(value, '|') < 3)
        return std::nullopt;
    // The order matters: each `TakeField` cuts its field off the front of `value`, and braces
    // evaluate from left to right. "Orvik|address|1|2" leaves "2" for the last field, which would
    // also keep any further separators.
    return Remote{.name = TakeField(value, '|'),
                  .address = TakeField(value, '|'),
                  .enabled = TakeField(value, '|'),
                  .autoInstall = value};
}

void SetRemote(IniFile& ini, std::string_view key, const Remote& remote)
{
    ini.Set(kRemotesSection, key,
            fmt::format("{}|{}|{}|{}", remote.name, remote.address, remote.enabled,
                        remote.autoInstall));
}

IniFile WithOurRemote(const IniFile& before, std::string_view indexAddress)
{
    IniFile after = before;
    // Starting at -1 makes the first key "remote0" when there is none yet.
    std::int64_t highestIndex = -1;
    bool hasOurs = false;
    // Reads from `before` and writes to `after`, so the entries being walked do not change under
    // the loop.
    for (const auto& [key, value] : before.Entries(kRemotesSection)) {
        if (!key.starts_with(kRemoteKeyPrefix))
            continue;
        // Counted before the value is parsed, so an entry that is not understood still keeps its
        // number. With "remote0" and "remote2" present, ours becomes "remote3" and overwrites
        // neither.
        highestIndex =
            std::max<std::int64_t>(highestIndex, ParseIntText(key.substr(kRemoteKeyPrefix.size())));
        if (std::optional<Remote> remote = ParseRemote(value)) {
            const bool isOurs = remote->name == kOurRemoteName;
            hasOurs |= isOurs;
            // Only this field changes; an entry already named as ours keeps its address and its
            // enabled field.
            remote->autoInstall = isOurs ? "1" : "0";
            SetRemote(after, key, *remote);
        }
    }
    if (!hasOurs) {
        SetRemote(
            after, fmt::format("{}{}", kRemoteKeyPrefix, highestIndex + 1),
            {.name = kOurRemoteName, .address = indexAddress, .enabled = "1", .autoInstall = "2"});
    }
    return after;
}

} // namespace

bool IsReaPackInstalled()
{
    return FileExists(GetResourceFilePath(kLibraryFile));
}

void SynchronizeReaPack()
{
    RunNamedCommand("_REAPACK_SYNC");
}

void RegisterReaPackRemote()
{
    RegisterReaPackRemoteAt(GetPackageIndexAddress());
}

void RegisterReaPackRemoteAt(std::string_view indexAddress)
{
    if (indexAddress.empty())
        return;
    const std::string path = GetResourceFilePath(kConfigFile);
    const std::optional<std::string> config = ReadWholeFile(path);
    // A file with a NUL byte, as UTF-16 text usually has, is not edited. Neither is a missing one,
    // and none is created.
    const bool isText = config && config->find('\0') == std::string::npos;
    if (isText && WriteWholeFile(GetResourceFilePath(kBackupFile), *config))
        WriteWholeFile(path, WithOurRemote(IniFile{*config}, indexAddress).Text());
}

bool RestoreReaPackIni()
{
    // The move uses up the backup, so it can be restored only once.
    return MoveFileReplacing(GetResourceFilePath(kBackupFile), GetResourceFilePath(kConfigFile));
}

} // namespace orvik
