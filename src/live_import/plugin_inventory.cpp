/*
 * Reads REAPER's plug-in lists from its resource folder into one table and finds plug-ins in it by
 * id. Each list passes line by line through a parser that drops what is not shaped like an entry,
 * and the entries are joined in a fixed order. The table is built at the first request and kept in
 * the import's state, so later lookups read no file. A list that cannot be opened adds a trace
 * line and no entries.
 */
#include "live_import/plugin_inventory.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/trace.h"
#include "platform/reaper/functions.h"

#include <algorithm>
#include <fstream>

namespace orvik::live {
namespace {

// The order matters for duplicates: an id found in two of these files resolves to the entry from
// the earlier one.
constexpr const char* kInventoryFiles[] = {
    "reaper-vstplugins.ini",  "reaper-vstplugins64.ini", "reaper-dxplugins.ini",
    "reaper-dxplugins64.ini", "reaper-auplugins.ini",    "reaper-auplugins64.ini",
    "reaper-jsfx.ini",
};

struct FormatBySuffix {
    std::string_view suffix;
    std::string_view format;
};

// No suffix here is the end of another, so the order of the rows does not affect the result.
constexpr FormatBySuffix kFormats[] = {
    {".vst3", "VST3"}, {".dll", "VST"}, {".vst", "VST"}, {".component", "AU"}, {".jsfx", "JSFX"},
};

/// A VST3's id is kept after a brace.
std::string_view AfterOpeningBrace(std::string_view text)
{
    const std::size_t brace = text.find('{');
    return brace == std::string_view::npos ? text : text.substr(brace + 1);
}

} // namespace

std::string_view PluginFormatFromFileName(std::string_view fileName)
{
    for (const FormatBySuffix& format : kFormats) {
        if (fileName.ends_with(format.suffix))
            return format.format;
    }
    return "Unknown";
}

std::optional<InstalledPlugin> ParsePluginInventoryLine(std::string_view line)
{
    // A file with CRLF line ends can leave the carriage return on the line, where it would end up
    // in the display name.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (line.empty() || line.front() == ';')
        return std::nullopt;
    const std::size_t equals = line.find('=');
    // A failed search hands its npos on to the next, so one test after the last covers all three
    // separators. Commas before the equals sign belong to the file name.
    const std::size_t firstComma =
        equals == std::string_view::npos ? equals : line.find(',', equals);
    const std::size_t secondComma =
        firstComma == std::string_view::npos ? firstComma : line.find(',', firstComma + 1);
    if (secondComma == std::string_view::npos)
        return std::nullopt;

    // "synth.dll=00AB,1234,My Synth!!!VSTi" gives the file "synth.dll", the format "VST", the
    // first value "00AB", the id "1234" and the name "My Synth". Further commas stay in the name.
    InstalledPlugin plugin;
    plugin.fileName = line.substr(0, equals);
    plugin.format = PluginFormatFromFileName(plugin.fileName);
    plugin.firstValue = line.substr(equals + 1, firstComma - equals - 1);
    const std::string_view id = line.substr(firstComma + 1, secondComma - firstComma - 1);
    plugin.uniqueId = plugin.format == "VST3" ? AfterOpeningBrace(id) : id;
    const std::string_view display = line.substr(secondComma + 1);
    // Without the marks, find gives npos and the whole text is kept.
    plugin.displayName = display.substr(0, display.find("!!!"));
    return plugin;
}

std::vector<InstalledPlugin> ReadPluginInventoryFile(const std::filesystem::path& file)
{
    std::vector<InstalledPlugin> plugins;
    std::ifstream stream{file};
    if (!stream) {
        Trace(stderr, "Error: Could not open file {}", PathToUtf8(file));
        return plugins;
    }
    for (std::string line; std::getline(stream, line);) {
        if (std::optional<InstalledPlugin> plugin = ParsePluginInventoryLine(line))
            plugins.push_back(std::move(*plugin));
    }
    return plugins;
}

std::vector<InstalledPlugin> ScanInstalledPlugins()
{
    std::vector<InstalledPlugin> plugins;
    const std::string_view folderText = TextOrEmpty(reaper::GetResourcePath());
    const std::optional<std::filesystem::path> folder = PathFromUtf8(folderText);
    if (!folder || !IsFolder(folderText)) {
        Trace(stderr, "Error: The provided path is not a valid directory.\nPath: {}", folderText);
        return plugins;
    }
    for (const char* name : kInventoryFiles) {
        std::vector<InstalledPlugin> found = ReadPluginInventoryFile(*folder / name);
        if (found.empty())
            continue;
        Trace(stdout, "Found {} plugins in {}", found.size(), name);
        plugins.insert(plugins.end(), std::make_move_iterator(found.begin()),
                       std::make_move_iterator(found.end()));
    }
    return plugins;
}

const std::vector<InstalledPlugin>& InstalledPlugins(ImportState& state)
{
    // An empty result is stored as well, so a scan that failed is not repeated for this state.
    if (!state.installedPlugins)
        state.installedPlugins = ScanInstalledPlugins();
    return *state.installedPlugins;
}

std::optional<std::pair<std::string, std::string>>
FindInstalledPluginById(ImportState& state, std::string_view uniqueId)
{
    const std::vector<InstalledPlugin>& installed = InstalledPlugins(state);
    // The match is exact. For a VST3, the id to pass is the part after the brace, as the parser
    // stored it.
    const auto found = std::ranges::find(installed, uniqueId, &InstalledPlugin::uniqueId);
    if (found == installed.end())
        return std::nullopt;
    return std::pair{found->displayName, found->fileName};
}

} // namespace orvik::live
