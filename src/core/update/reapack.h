#pragma once

#include <string_view>

// ReaPack, the package manager through which Orvik is installed and updated.

namespace orvik {

bool IsReaPackInstalled();

/// Has ReaPack fetch its indexes and install what is new.
void SynchronizeReaPack();

/// Makes ours the only repository whose new packages ReaPack installs unasked, adding it when it is
/// missing. The configuration is backed up first, and left alone when that fails.
void RegisterReaPackRemote();

/// The same for a given package index. An empty address changes nothing.
void RegisterReaPackRemoteAt(std::string_view indexAddress);

/// Puts the backup in the configuration's place. False, changing nothing, without a backup.
bool RestoreReaPackIni();

} // namespace orvik
