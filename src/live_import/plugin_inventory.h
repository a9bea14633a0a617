#pragma once

#include "live_import/import_state.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvik::live {

/// The host's lists of installed plug-ins, in its resource folder, in the order they are read.
std::vector<InstalledPlugin> ScanInstalledPlugins();

/// Empty when the file cannot be read.
std::vector<InstalledPlugin> ReadPluginInventoryFile(const std::filesystem::path& file);

/// "file=first,id,display name". Nothing for a comment, a section header or another line.
std::optional<InstalledPlugin> ParsePluginInventoryLine(std::string_view line);

/// "VST3", "VST", "AU", "JSFX" or "Unknown", by the end of the name.
std::string_view PluginFormatFromFileName(std::string_view fileName);

/// The installed plug-ins, read on first use in an import.
const std::vector<InstalledPlugin>& InstalledPlugins(ImportState& state);

/// The display name and the file name of the first installed plug-in with that id.
std::optional<std::pair<std::string, std::string>>
FindInstalledPluginById(ImportState& state, std::string_view uniqueId);

} // namespace orvik::live
