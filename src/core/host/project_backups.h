#pragma once

#include <string>
#include <vector>

// The time-stamped copies that the host leaves when it saves a project.

namespace orvik {

struct BackupFileEntry {
    std::string folder;
    std::string fileName;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// What precedes the time stamp in the file name.
    std::string projectName;
};

/// A second more than the host's autosave interval, or than three minutes when it has none.
int GetAutosaveIntervalSeconds();

/// The ".rpp" and ".rpp-bak" files named like "song-2024-03-09_1412", with or without seconds.
std::vector<BackupFileEntry> ScanBackupFiles(const std::string& folder);

bool BackupFileNewerThan(const BackupFileEntry& a, const BackupFileEntry& b);

/// Keeps, for each project, the last `keepNewestDay` files of its newest day and the last file of
/// each of `keepDays` earlier days. Deletes the others for good.
void PruneBackupFiles(std::vector<BackupFileEntry> entries, int keepNewestDay, int keepDays);

/// Prunes the folders in which the host's preferences put the active project's backups.
void PruneProjectBackups();

} // namespace orvik
