#include "live_import/device_chain.h"

#include "live_import/external_plugin.h"
#include "live_import/fx_automation.h"
#include "live_import/fx_lookup.h"
#include "live_import/helper_scripts.h"
#include "live_import/import_report.h"
#include "live_import/translators/conversions.h"
#include "live_import/translators/translator_pattern.h"
#include "live_import/translators/translators.h"
#include "live_import/values.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"

#include <algorithm>

namespace orvik::live {
namespace {

/// Racks nested deeper than this are left out, with what they hold: a host has no use for them,
/// and each level multiplies the container addresses.
constexpr int kDeepestRack = 32;

using Translator = void (*)(const DeviceTarget& target, pugi::xml_node device);

struct DeviceTranslator {
    std::string_view kind;
    Translator translate;
};

constexpr DeviceTranslator kTranslators[] = {
    {"PluginDevice", LoadExternalPlugin},
    {"AuPluginDevice", LoadExternalPlugin},
    {"Eq8", TranslateEq8},
    {"Compressor2", TranslateCompressor},
    {"Gate", TranslateGate},
    {"StereoGain", TranslateStereoGain},
    {"Reverb", TranslateReverb},
    {"CrossDelay", TranslateDelay},
    {"PingPongDelay", TranslateDelay},
    {"Delay", TranslateDelay},
    {"FilterDelay", TranslateDelay},
    {"Echo", TranslateDelay},
    {"Limiter", TranslateLimiter},
    {"MidiPitcher", TranslateMidiPitcher},
    {"OriginalSimpler", TranslateSimpler},
    {"MultiSampler", TranslateMultiSampler},
};

struct RackKind {
    std::string_view kind;
    std::string_view defaultName;
    const char* branch;
    const char* innerChain;
    bool hasNoteFilter;
};

constexpr RackKind kRackKinds[] = {
    {"DrumGroupDevice", "Drum Rack", "DrumBranch", "MidiToAudioDeviceChain", true},
    {"InstrumentGroupDevice", "Instrument Rack", "InstrumentBranch", "MidiToAudioDeviceChain",
     false},
    {"AudioEffectGroupDevice", "Audio Effect Rack", "AudioEffectBranch", "AudioToAudioDeviceChain",
     false},
};

const RackKind* FindRackKind(std::string_view kind)
{
    const auto found = std::ranges::find(kRackKinds, kind, &RackKind::kind);
    return found == std::end(kRackKinds) ? nullptr : found;
}

void SetConfig(MediaTrack* track, int fx, const char* key, std::string_view value)
{
    reaper::TrackFX_SetNamedConfigParm(track, fx, key, std::string{value}.c_str());
}

bool IsSwitchedOn(std::string_view text)
{
    return !text.empty() && std::string_view{"1tTyY"}.find(text.front()) != std::string_view::npos;
}

void ListUnsupported(ImportState& state, std::string_view kind)
{
    AppendUniqueLine(state.unsupportedDevices, kind);
}

/// The name that the user knows the rack by, in the chain and in the report.
std::string RackName(pugi::xml_node rack, const RackKind& kind)
{
    std::string name = ReadName(rack.child("UserName"));
    return name.empty() ? std::string{kind.defaultName} : name;
}

/// A rack's container, or nothing when the host refused it.
std::optional<int> AddRackContainer(const DeviceTarget& target, pugi::xml_node rack,
                                    std::string_view rackName)
{
    const std::optional<PlacedEffect> placed = PlaceEffect(target, "Container");
    if (!placed) {
        ListUnsupported(target.state, rackName);
        return std::nullopt;
    }
    reaper::TrackFX_SetOpen(target.track, placed->fx, false);
    SetConfig(target.track, placed->fx, "renamed_name", rackName);
    // Live plays nothing of a rack that is switched off.
    ApplyOnSwitch(target, placed->fx, rack);
    return placed->fx;
}

/// Hands the chain only the notes of its pad, played as the note that its devices expect.
void AddNoteFilter(const DeviceTarget& target, pugi::xml_node branch)
{
    const pugi::xml_node info = branch.child("BranchInfo");
    const std::optional<double> receiving =
        ParseNumber(GetChildAttributeString(info, "ReceivingNote"));
    const std::optional<double> sending = ParseNumber(GetChildAttributeString(info, "SendingNote"));
    if (!receiving || !sending || *receiving == 0.0)
        return;
    const std::optional<PlacedEffect> filter = PlaceHelperEffect(target, kDrumRackChainScript);
    if (!filter)
        return;
    reaper::TrackFX_SetOpen(target.track, filter->fx, false);
    reaper::TrackFX_SetParam(target.track, filter->fx, 0, 128.0 - *receiving);
    reaper::TrackFX_SetParam(target.track, filter->fx, 1, *sending);
}

/// The chain's fader and balance, which stay behind all its devices.
void AddChainMixer(const DeviceTarget& target, pugi::xml_node mixer)
{
    const std::optional<PlacedEffect> smoother = PlaceEffect(target, "Volume/Pan Smoother");
    if (!smoother)
        return;
    reaper::TrackFX_SetOpen(target.track, smoother->fx, false);
    const ValueConversion toDecibels{
        "Rack_to_Cont_Volume", [](double gain) { return GainToDecibels(kFaderGain.Clamp(gain)); }};
    const ValueConversion toPercent{"Rack_to_Cont_Pan",
                                    [](double pan) { return PercentOf(kPanPosition.Clamp(pan)); }};
    const double volume = kFaderGain.Clamp(
        ParseNumber(ReadParamManualAndTarget(mixer, "Volume").manual).value_or(1.0));
    const double pan = kPanPosition.Clamp(
        ParseNumber(ReadParamManualAndTarget(mixer, "Panorama").manual).value_or(0.0));
    if (volume != 1.0)
        reaper::TrackFX_SetParam(target.track, smoother->fx, 0, toDecibels(volume));
    if (pan != 0.0)
        reaper::TrackFX_SetParam(target.track, smoother->fx, 1, toPercent(pan));
    ImportFxParamAutomation(target, {smoother->fx, 0}, mixer.child("Volume"), toDecibels);
    ImportFxParamAutomation(target, {smoother->fx, 1}, mixer.child("Panorama"), toPercent);
    StepContainerPathBack(target.state);
}

/// A rack's chain as a parallel container, with the effects that frame its devices. False when the
/// host refused the container, which leaves the rack cut there; the path then points at its place
/// again.
bool BeginRackChain(const DeviceTarget& target, pugi::xml_node branch, const RackKind& kind,
                    std::string_view rackName)
{
    const std::optional<PlacedEffect> placed = PlaceEffect(target, "Container");
    if (!placed) {
        ListUnsupported(target.state, rackName);
        return false;
    }
    const int fx = placed->fx;
    const std::string name = ReadName(ChildAt(branch, "Name", "EffectiveName"));
    SetConfig(target.track, fx, "renamed_name", name.empty() ? "Chain" : name);
    SetConfig(target.track, fx, "parallel", "2");
    const pugi::xml_node mixer = branch.child("MixerDevice");
    if (!IsSwitchedOn(ReadParamManualAndTarget(mixer, "Speaker").manual))
        reaper::TrackFX_SetParam(target.track, fx, FindBypassParam(target.state, target.track, fx),
                                 1.0);
    reaper::TrackFX_SetOpen(target.track, fx, false);

    target.state.containerPath.push_back(0);
    if (kind.hasNoteFilter)
        AddNoteFilter(target, branch);
    AddChainMixer(target, mixer);
    return true;
}

/// A device that took no place in the chain (its plug-in, our script or its placeholder was
/// refused) is still named in the report. A plug-in names itself there.
void TranslateDevice(const DeviceTarget& target, pugi::xml_node device)
{
    const std::string kind = ReadElementName(device);
    const int placedBefore = target.state.containerPath.back();
    const auto found = std::ranges::find(kTranslators, kind, &DeviceTranslator::kind);
    if (found == std::end(kTranslators)) {
        AddBlankFxPlaceholder(target, kind);
        return;
    }
    found->translate(target, device);
    if (target.state.containerPath.back() == placedBefore && found->translate != LoadExternalPlugin)
        ListUnsupported(target.state, kind);
}

/// A rack being built: its chains are taken one at a time, between the devices of the list that
/// holds it and those of its chains.
struct OpenRack {
    const RackKind* kind;
    std::string name;
    pugi::xml_node nextBranch;
    bool hasChainLevel = false;
    bool isInsideChain = false;
    int addedChains = 0;
};

/// A list of devices that is being walked, or a rack between its chains.
struct WalkStep {
    pugi::xml_node nextDevice;
    std::optional<OpenRack> rack;
};

pugi::xml_node InnerDevices(pugi::xml_node branch, const RackKind& kind)
{
    return ChildAt(branch, "DeviceChain", kind.innerChain, "Devices");
}

/// Enters the rack's next chain and returns its devices, which may be none; or closes the rack
/// when it has no more chains and returns nothing.
std::optional<pugi::xml_node> StepRack(const DeviceTarget& target, OpenRack& rack)
{
    std::vector<int>& path = target.state.containerPath;
    if (std::exchange(rack.isInsideChain, false))
        path.pop_back();
    for (; rack.nextBranch; rack.nextBranch = rack.nextBranch.next_sibling(rack.kind->branch)) {
        const pugi::xml_node branch = rack.nextBranch;
        if (!std::exchange(rack.hasChainLevel, true))
            path.push_back(0);
        path.back() = rack.addedChains;
        if (!BeginRackChain(target, branch, *rack.kind, rack.name))
            continue;
        ++rack.addedChains;
        rack.isInsideChain = true;
        rack.nextBranch = rack.nextBranch.next_sibling(rack.kind->branch);
        return InnerDevices(branch, *rack.kind).first_child();
    }
    if (rack.hasChainLevel)
        path.pop_back();
    return std::nullopt;
}

} // namespace

void ImportDeviceChain(const DeviceTarget& target, pugi::xml_node chain)
{
    target.state.containerPath.assign(1, 0);
    // The walk keeps its own stack: a set may nest racks deeper than the host's stack would go.
    std::vector<WalkStep> steps{{.nextDevice = chain.child("Devices").first_child()}};
    while (!steps.empty()) {
        WalkStep& step = steps.back();
        if (step.rack) {
            const std::optional<pugi::xml_node> devices = StepRack(target, *step.rack);
            if (!devices)
                steps.pop_back();
            else if (*devices)
                steps.push_back({.nextDevice = *devices});
            continue;
        }
        const pugi::xml_node device = step.nextDevice;
        if (!device) {
            steps.pop_back();
            continue;
        }
        step.nextDevice = device.next_sibling();
        if (device.type() != pugi::node_element)
            continue;

        // Each open rack has a step of its own, and one for the chain that is being walked.
        const std::size_t openRacks = steps.size() / 2;
        const RackKind* rack = FindRackKind(device.name());
        if (!rack) {
            TranslateDevice(target, device);
            continue;
        }
        std::string name = RackName(device, *rack);
        if (openRacks >= kDeepestRack) {
            ListUnsupported(target.state, name);
        } else if (AddRackContainer(target, device, name)) {
            steps.push_back({.rack = OpenRack{rack, std::move(name),
                                              device.child("Branches").child(rack->branch)}});
        }
    }
}

void AddBlankFxPlaceholder(const DeviceTarget& target, std::string_view kind)
{
    constexpr const char* kWarning =
        "\nWARNING: Could not load 'Blank. Please ensure it is installed.";
    target.state.Log("\n        FX {}", FxNumber());
    const std::optional<PlacedEffect> placed = PlaceHelperEffect(target, kBlankFxScript);
    const std::string name = placed ? EffectName(target.track, placed->fx) : "";
    ListUnsupported(target.state, kind);
    if (name.empty()) {
        target.state.log += kWarning;
        return;
    }
    target.state.Log(" (verification: plugin {} is \"{}\")", placed->added, name);
    SetConfig(target.track, placed->fx, "renamed_name", kind);
    reaper::TrackFX_SetOpen(target.track, placed->fx, false);
    reaper::TrackFX_SetEnabled(target.track, placed->fx, false);
    CountAddedEffect();
}

} // namespace orvik::live
