/*
 * Loads one plug-in device of the set into the track's effect chain. LoadExternalPlugin claims the
 * next place in the shared container path, reads the names and the preset, and asks the host for
 * the plug-in by name, then by file name, then by the installed plug-in found for the device's ID.
 * The first that loads goes to SetUp for its preset, parameter automation and bypass. If none
 * does, the place is given back and a disabled placeholder is put there, so that the devices after
 * it keep their positions.
 */
#include "live_import/external_plugin.h"

#include "base/base64.h"
#include "base/parse.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/host/config_variables.h"
#include "live_import/fx_automation.h"
#include "live_import/fx_lookup.h"
#include "live_import/helper_scripts.h"
#include "live_import/hex_dump.h"
#include "live_import/import_report.h"
#include "live_import/plugin_inventory.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/functions.h"

#include <algorithm>
#include <cctype>

namespace orvik::live {
namespace {

// From this major version on, the plug-in's file is read from the Path element, before it from
// FileName.
constexpr int kFirstVersionWithPaths = 11;

/// A text of the set that names a plug-in or its file.
struct PluginName {
    /// As the log and the report show it.
    std::string shown;
    /// As the host is asked for it: empty where the set's text is not UTF-8, and so names nothing
    /// that the host has.
    std::string asked;
};

/// What the set says of the plug-in.
struct PluginDescription {
    PluginName name;
    PluginName fileName;
    std::string chunk;
    bool hasPreset = false;
};

struct DescriptionLayout {
    const char* info;
    const char* name;
    const char* preset;
};

constexpr DescriptionLayout kVst{"VstPluginInfo", "PlugName", "VstPreset"};
constexpr DescriptionLayout kVst3{"Vst3PluginInfo", "Name", "Vst3Preset"};
constexpr DescriptionLayout kAudioUnit{"AuPluginInfo", "Name", "AuPreset"};

// Turns the hex text of the preset buffer into the Base64 that SetUp hands to the host: 4A 4B
// becomes Sks=. The result is empty when there is no text or it is not hex, and SetUp then applies
// no preset.
std::string PresetChunk(pugi::xml_node info)
{
    const pugi::xml_node buffer = ChildAt(info, "Preset", "VstPreset", "Buffer");
    const pugi::xml_node text = buffer.first_child();
    if (text.type() != pugi::node_pcdata && text.type() != pugi::node_cdata)
        return {};
    const std::optional<std::string> bytes = HexToBytes(StripWhitespace(text.value()));
    return bytes ? Base64Encode(*bytes) : std::string{};
}

PluginDescription ReadDescription(const ImportState& state, pugi::xml_node device)
{
    const pugi::xml_node description = device.child("PluginDesc");
    const bool isAudioUnit = std::string_view{device.name()} == "AuPluginDevice";
    // VST3 is the fallback, so a description with none of the known elements ends with a null info
    // below.
    const DescriptionLayout& layout = isAudioUnit                    ? kAudioUnit
                                      : description.child(kVst.info) ? kVst
                                                                     : kVst3;
    const pugi::xml_node info = description.child(layout.info);

    PluginDescription plugin;
    // Both names stay empty, so the host is not asked by name and only the device ID is left to
    // try.
    if (!info)
        return plugin;
    const pugi::xml_node name = info.child(layout.name);
    plugin.name = {ReadName(name), ReadReference(name).value_or("")};
    const bool hasPath = state.set.MajorVersion() >= kFirstVersionWithPaths;
    const pugi::xml_node path = info.child(hasPath ? "Path" : "FileName");
    plugin.fileName = {std::string{FileName(ReadName(path))},
                       std::string{FileName(ReadReference(path).value_or(""))}};
    plugin.hasPreset = static_cast<bool>(ChildAt(info, "Preset", layout.preset));
    if (plugin.hasPreset)
        plugin.chunk = PresetChunk(info);
    return plugin;
}

pugi::xml_node DeviceId(pugi::xml_node device)
{
    return ChildAt(device, "SourceContext", "Value", "BranchSourceContext", "BranchDeviceId");
}

void ShowHiddenMaster(MediaTrack* track)
{
    if (track != reaper::GetMasterTrack(nullptr))
        return;
    // The command is a toggle, so it runs only when the setting is known to be 0; on a visible
    // master it would hide the track.
    const std::optional<int> shown = FindConfigInt("showmaintrack");
    if (shown && *shown == 0)
        RunCommand(HostCommand::ToggleMasterTrackVisible);
}

int AddByName(const DeviceTarget& target, std::string_view name, int fx)
{
    // An empty name is never put to the host; it counts as a refusal, and the caller goes on to
    // its next name.
    return name.empty() ? kNoIndex
                        : reaper::TrackFX_AddByName(target.track, std::string{name}.c_str(),
                                                    /*recordInputChain=*/false, fx);
}

void ImportParameterAutomation(const DeviceTarget& target, int fx, pugi::xml_node device)
{
    for (const pugi::xml_node parameter :
         device.child("ParameterList").children("PluginFloatParameter")) {
        const std::string_view id = GetChildAttributeString(parameter, "ParameterId");
        const pugi::xml_node value = parameter.child("ParameterValue");
        // The ParameterId serves as the host's parameter index as it stands, so text that is no
        // whole number, or a negative one, is skipped. So is a parameter without an automation
        // target.
        const std::optional<int> index = ParseWholeInt(id);
        if (!index || *index < 0 ||
            GetChildAttributeString(value, "AutomationTarget", "Id").empty())
            continue;
        ImportFxParamAutomation(target, {fx, *index}, value, {"", nullptr});
    }
}

void SetUp(const DeviceTarget& target, int fx, const PluginDescription& plugin,
           pugi::xml_node device)
{
    const std::string name = EffectName(target.track, fx);
    target.state.Log(" (OK: {})", name);
    if (plugin.hasPreset && !plugin.chunk.empty()) {
        const bool isApplied =
            reaper::TrackFX_SetNamedConfigParm(target.track, fx, "vst_chunk", plugin.chunk.c_str());
        target.state.Log("\n {} VST preset to {}", isApplied ? "Applied" : "Not applied", name);
    }
    reaper::TrackFX_SetOpen(target.track, fx, false);
    ImportParameterAutomation(target, fx, device);

    const int bypass = FindBypassParam(target.state, target.track, fx);
    // Only the exact text false bypasses the plug-in; a missing switch leaves it on.
    if (ReadParamManualAndTarget(device, "On").manual == "false") {
        reaper::TrackFX_SetParam(target.track, fx, bypass, 1.0);
        target.state.log += " BYPASSED";
    }
    ImportFxParamAutomation(target, {fx, bypass}, device.child("On"), {"", nullptr});
    // Counted last, so the lines logged for this plug-in carry the count from before it: the very
    // first is FX0.
    CountAddedEffect();
}

/// Keeps the plug-in's place in the chain, under its name.
void AddPlaceholder(const DeviceTarget& target, std::string_view name)
{
    AppendUniqueLine(target.state.missingExternalPlugins, name);
    // This advances the path itself, so the caller must first have given back the refused
    // plug-in's place, or a gap would remain.
    const std::optional<PlacedEffect> placeholder = PlaceHelperEffect(target, kBlankFxScript);
    if (!placeholder)
        return;
    reaper::TrackFX_SetNamedConfigParm(target.track, placeholder->fx, "renamed_name",
                                       std::string{name}.c_str());
    reaper::TrackFX_SetEnabled(target.track, placeholder->fx, false);
    reaper::TrackFX_SetOpen(target.track, placeholder->fx, false);
}

} // namespace

// Splits at the colons and needs exactly four fields, the first being device. In
// device:vst3:audiofx:12ab-34cd?n=x the last field is cut at the question mark and, as the format
// is vst3, loses its hyphens and is put in capitals: 12AB34CD. Other formats keep their ID as
// written.
std::optional<DeviceIdParts> ParseDeviceId(std::string_view deviceId)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t colon = deviceId.find(':', start);
        fields.push_back(deviceId.substr(start, colon - start));
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
    if (fields.size() != 4 || fields[0] != "device")
        return std::nullopt;
    DeviceIdParts parts{std::string{fields[1]}, std::string{fields[2]},
                        std::string{fields[3].substr(0, fields[3].find('?'))}};
    if (parts.format == "vst3") {
        std::erase(parts.id, '-');
        std::ranges::transform(parts.id, parts.id.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    return parts;
}

void LoadExternalPlugin(const DeviceTarget& target, pugi::xml_node device)
{
    // One place is claimed for all the attempts below; a failed attempt does not move the path.
    AdvanceContainerPath(target.state);
    const int fx = ContainerFxIndex(target.track, target.state.containerPath);
    PluginDescription plugin = ReadDescription(target.state, device);
    target.state.Log("\n FX{}: Add plugin {}", FxNumber(), plugin.name.shown);
    ShowHiddenMaster(target.track);

    int added = AddByName(target, plugin.name.asked, fx);
    if (added < 0)
        added = AddByName(target, plugin.fileName.asked, fx);
    if (added < 0) {
        target.state.Log("\nCould not load plugin {}. Live names: {}, {}", FxNumber(),
                         plugin.name.shown, plugin.fileName.shown);
        const std::optional<std::string> deviceId = ReadReference(DeviceId(device));
        if (const std::optional<DeviceIdParts> id = ParseDeviceId(deviceId.value_or(""))) {
            if (const auto found = FindInstalledPluginById(target.state, id->id)) {
                // From here the error line shows the installed name as the file name, and the
                // placeholder takes it when the set gave no plug-in name.
                plugin.fileName = {found->first, found->first};
                target.state.Log("\n INFO: PlugName empty. Trying By ID: {}", found->first);
                added = AddByName(target, found->first, fx);
            }
        }
    }
    if (added >= 0) {
        SetUp(target, IsAtTopLevel(target.state) ? added : fx, plugin, device);
        return;
    }

    target.state.Log("\nERROR: Could not load plugin {}. Live names: {}, {}", FxNumber(),
                     plugin.name.shown, plugin.fileName.shown);
    // The first text that is not empty names the placeholder; the device ID as written comes last.
    const std::string shownName = !plugin.name.shown.empty()       ? plugin.name.shown
                                  : !plugin.fileName.shown.empty() ? plugin.fileName.shown
                                                                   : ReadName(DeviceId(device));
    // The placeholder takes the place again.
    StepContainerPathBack(target.state);
    AddPlaceholder(target, shownName);
}

} // namespace orvik::live
