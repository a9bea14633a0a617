/*
 * Finds the time-stamped copies of projects in a folder and deletes the older ones.
 * `PruneProjectBackups` reads the host's ini to choose the folders. Each folder is scanned into
 * entries, which are sorted newest first, split by project name and then thinned out one project
 * at a time. The sort has to come before the split, because the thinning takes the first entry for
 * the newest and sees a day end only where the date changes. The autosave interval is worked out
 * apart from all this, from an ini key of its own.
 */
#include "core/host/project_backups.h"

#include "base/files.h"
#include "base/parse.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/host/active_project.h"
#include "core/host/host_ini.h"
#include "platform/reaper/functions.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

namespace orvik {
namespace {

// Together the two limits leave a project at most 3 + 3 = 6 files in a folder.
constexpr int kKeptOnNewestDay = 3;
constexpr int kKeptEarlierDays = 3;

/// Bits of the ini key "saveopts".
constexpr int kBackupsInProjectFolder = 0x04 | 0x10;
constexpr int kBackupsInAutosaveFolder = 0x08;

/// "0" stands for any digit.
constexpr std::string_view kStampShapes[] = {"-0000-00-00_000000", "-0000-00-00_0000"};

// The length is compared first, so that the subtraction below it cannot wrap around.
bool EndsInShape(std::string_view text, std::string_view shape)
{
    const auto fits = [](char c, char wanted) { return wanted == '0' ? IsDigit(c) : c == wanted; };
    return text.size() >= shape.size() &&
           std::ranges::equal(text.substr(text.size() - shape.size()), shape, fits);
}

std::optional<BackupFileEntry> ParseBackupName(const std::string& folder, std::string_view name)
{
    const std::string_view extension = GetFileExtension(name, /*includeDot=*/true);
    if (!EqualsIgnoringCase(extension, ".rpp") && !EqualsIgnoringCase(extension, ".rpp-bak"))
        return std::nullopt;

    const std::string_view stem = name.substr(0, name.size() - extension.size());
    for (const std::string_view shape : kStampShapes) {
        if (!EndsInShape(stem, shape))
            continue;
        // "song-2024-03-09_1412" splits into "song" and "-2024-03-09_1412". The stamp keeps its
        // leading dash, so the year starts at 1, the month at 6 and the hour at 12. Without
        // seconds the stamp has 16 characters, and `substr(16, 2)` gives an empty text instead of
        // throwing.
        const std::string_view project = stem.substr(0, stem.size() - shape.size());
        const std::string_view stamp = stem.substr(project.size());
        return BackupFileEntry{
            .folder = folder,
            .fileName = std::string{name},
            .year = ParseIntText(stamp.substr(1, 4)),
            .month = ParseIntText(stamp.substr(6, 2)),
            .day = ParseIntText(stamp.substr(9, 2)),
            .hour = ParseIntText(stamp.substr(12, 2)),
            .minute = ParseIntText(stamp.substr(14, 2)),
            .second = ParseIntText(stamp.substr(16, 2)),
            .projectName = std::string{project},
        };
    }
    return std::nullopt;
}

auto DateOf(const BackupFileEntry& entry)
{
    return std::tuple{entry.year, entry.month, entry.day};
}

// Tuples compare from left to right, so the date decides first, then hour, minute and second.
auto TimeOf(const BackupFileEntry& entry)
{
    return std::tuple{DateOf(entry), entry.hour, entry.minute, entry.second};
}

void DeleteBackup(const BackupFileEntry& entry)
{
    const std::string path = entry.folder + '\\' + entry.fileName;
    if (FileExists(path))
        RemoveFile(path);
}

// `newestFirst` must not be empty, and the entries of one day must lie side by side.
void PruneOneProject(const std::vector<BackupFileEntry>& newestFirst, int keepNewestDay,
                     int keepDays)
{
    std::printf("Most recent day: %d\n", newestFirst.front().day);

    auto date = DateOf(newestFirst.front());
    int earlierDays = 0;
    int leftToKeep = keepNewestDay;
    for (const BackupFileEntry& entry : newestFirst) {
        if (DateOf(entry) != date) {
            date = DateOf(entry);
            // Counts days that have backups, not calendar days. With `keepDays` 3 and files on the
            // 20th, 18th, 11th, 5th and 2nd, the 18th, 11th and 5th keep their latest file each,
            // and the 2nd keeps none. What the newest day left unused is not carried over.
            leftToKeep = ++earlierDays <= keepDays ? 1 : 0;
        }
        if (leftToKeep > 0)
            --leftToKeep;
        else
            DeleteBackup(entry);
    }
}

void PruneFolder(const std::string& folder)
{
    if (IsFolder(folder))
        PruneBackupFiles(ScanBackupFiles(folder), kKeptOnNewestDay, kKeptEarlierDays);
}

/// An unsaved project has only the folder that it records into.
std::string GetBackupFolder()
{
    if (std::string folder = GetProjectDirectory(); !folder.empty())
        return folder;
    char recordingFolder[4096]{};
    reaper::GetProjectPath(recordingFolder, sizeof recordingFolder);
    return recordingFolder;
}

} // namespace

int GetAutosaveIntervalSeconds()
{
    constexpr int kDefaultMinutes = 3;
    constexpr int kMostMinutes = std::numeric_limits<int>::max() / 60;
    const int minutes = ParseIntText(ReadHostIniValue("autosaveint"));
    // The cap keeps the product within an int: 35791394 * 60 + 1 is 2147483641. Ten minutes give
    // 601.
    return (minutes >= 1 ? std::min(minutes, kMostMinutes) : kDefaultMinutes) * 60 + 1;
}

std::vector<BackupFileEntry> ScanBackupFiles(const std::string& folder)
{
    std::vector<BackupFileEntry> entries;
    for (int index = 0;; ++index) {
        // An empty name ends the listing. Entries hold their own copies of the text, so none of
        // them points into the host's answer when the next index is asked for.
        const std::string_view name = TextOrEmpty(reaper::EnumerateFiles(folder.c_str(), index));
        if (name.empty())
            return entries;
        if (std::optional<BackupFileEntry> entry = ParseBackupName(folder, name))
            entries.push_back(std::move(*entry));
    }
}

// Being strict, it gives false both ways for equal stamps, as a sort requires. Such files, say an
// ".rpp" and its ".rpp-bak", may come in either order, and each counts towards the limits.
bool BackupFileNewerThan(const BackupFileEntry& a, const BackupFileEntry& b)
{
    return TimeOf(a) > TimeOf(b);
}

void PruneBackupFiles(std::vector<BackupFileEntry> entries, int keepNewestDay, int keepDays)
{
    std::ranges::sort(entries, BackupFileNewerThan);
    std::map<std::string, std::vector<BackupFileEntry>> byProject;
    // Appending in sorted order leaves each project's list newest first. Names that differ in case
    // are separate projects here.
    for (const BackupFileEntry& entry : entries)
        byProject[entry.projectName].push_back(entry);
    for (const auto& [name, backups] : byProject)
        PruneOneProject(backups, keepNewestDay, keepDays);
}

void PruneProjectBackups()
{
    const std::string optionsText = ReadHostIniValue("saveopts");
    const std::optional<int> options = ParseWholeInt(optionsText);
    const std::string folder = GetBackupFolder();
    // Nothing is deleted unless the option is a plain number. The digit test also refuses a minus
    // sign: -1 has every bit set and would select both folders.
    if (!options || !IsAllDigits(optionsText) || folder.empty())
        return;

    // The mask has two bits, and either one is enough. When the autosave bit is set too, both
    // folders are pruned, each with its own count.
    if (*options & kBackupsInProjectFolder)
        PruneFolder(folder);
    if (*options & kBackupsInAutosaveFolder)
        PruneFolder(folder + '\\' + ReadHostIniValue("autosavedir"));
}

} // namespace orvik
