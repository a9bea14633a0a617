/*
 * Replaces a Live compressor with ReaComp and carries over its settings, automation and sidechain.
 * The parameter table handles what maps one to one. Make-up gain and sidechain follow by hand,
 * because each depends on more than one Live setting. The sidechain is only half finished here:
 * the plug-in is set to hear channels 3 and 4, while the send that feeds them is queued in the
 * shared import state under the source's Live track id.
 */
#include "live_import/fx_lookup.h"
#include "live_import/translators/conversions.h"
#include "live_import/translators/translator_pattern.h"
#include "live_import/translators/translators.h"
#include "live_import/values.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"

namespace orvik::live {
namespace {

const Substitute kReaComp{
    .plugin = "ReaComp (Cockos)",
    .announcement = "ReaComp as substitute for Compressor; NOTE: EXPANSION mode not supported",
    .failure = "\nWARNING: Could not load ReaComp plugin."};

// Ratio 4 becomes 0.03, an attack of 10 ms 0.02, a release of 50 ms 0.01 and a knee of 6 dB 0.25.
// Live's output gain goes to the wet level as a factor, so 0 dB gives 1, and the dry/wet row names
// no host parameter.
const ParamMapping kCompressorParams[] = {
    {.host = "Ratio",
     .live = "Ratio",
     .conversionName = "ReaComp-Ratio",
     .convert = RatioToReaComp},
    {.host = "Attack",
     .live = "Attack",
     .conversionName = "ReaComp-Attack",
     .convert = AttackToReaComp},
    {.host = "Release",
     .live = "Release",
     .conversionName = "ReaComp-Release",
     .convert = ReleaseToReaComp},
    {.host = "Auto Release",
     .live = "AutoReleaseControlOnOff",
     .conversionName = "BoolEvent",
     .reading = ManualReading::Flag},
    {.host = "", .live = "DryWet", .conversionName = "EnumEvent"},
    {.host = "Knee",
     .live = "Knee",
     .conversionName = "ReaComp-Knee",
     .convert = KneeToReaComp,
     .setAs = SetAs::Normalized},
    {.host = "Pre-comp",
     .live = "LookAhead",
     .conversionName = "ReaComp-Pre-comp",
     .convert = LookAheadToPreComp,
     .setAs = SetAs::Normalized},
    {.host = "Filter Preview",
     .live = "SideListen",
     .conversionName = "BoolEvent",
     .reading = ManualReading::Flag},
    {.host = "Threshold", .live = "Threshold", .conversionName = "EnumEvent"},
    {.host = "Wet", .live = "Gain", .conversionName = "ReaComp-Wet", .convert = DecibelsToGain},
};

/// The double nearest 1/542: the host's value for "input from channels 3 and 4".
constexpr double kSidechainInput = 0.0018450184501845018;
// Both the track's channel count and the number of input pins to map: the main pair and the
// sidechain pair.
constexpr int kSidechainChannels = 4;

// Widens the track first, so that channels 3 and 4 exist when the pins are mapped to them.
void ListenToChannels3And4(MediaTrack* track, int fx)
{
    // The host's pin call takes 0 for input pins.
    constexpr int kInputSide = 0;
    reaper::SetMediaTrackInfo_Value(track, "I_NCHAN", kSidechainChannels);
    // Pin n gets the mask with bit n alone, so pins 0 to 3 get 1, 2, 4 and 8, and pin 2 hears
    // channel 3.
    for (int pin = 0; pin < kSidechainChannels; ++pin)
        reaper::TrackFX_SetPinMappings(track, fx, kInputSide, pin, 1 << pin, 0);
}

// Records one send for later, with this compressor as its destination. The route text consists of
// a prefix, the track id and a suffix that tells where the signal is tapped.
void QueueSidechain(const DeviceTarget& target, int fx, pugi::xml_node sidechain)
{
    const pugi::xml_node routed = sidechain.child("RoutedInput");
    const std::string_view source = GetAttributeString(ChildAt(routed, "Routable", "Target"));
    for (const TapPoint& tap : kTapPoints) {
        // The suffix may stand anywhere in the text, and the first tap point in table order that
        // is found decides the send mode.
        const std::size_t at = source.find(tap.suffix);
        if (at == std::string_view::npos)
            continue;
        // The prefix's place is taken on trust, unlike an input's. A route that names no track
        // after it cannot be followed.
        const std::string_view liveId =
            at > kTrackInput.size() ? source.substr(kTrackInput.size(), at - kTrackInput.size())
                                    : std::string_view{};
        target.state.Log("\n                SIDECHAIN: Queuing sidechain from Live Track Id {}",
                         liveId);
        // An unreadable volume counts as 1.0, and the result is held within the sidechain's gain
        // range. The target id lets the volume's automation follow the send.
        const ParamManualAndTarget volume = ReadParamManualAndTarget(routed, "Volume");
        target.state.sidechainRequests.push_back(
            {.destTrackIndex = reaper::CSurf_TrackToID(target.track, false) - 1,
             .compressorFxIndex = fx,
             .sourceLiveTrackId = liveId,
             .sendMode = tap.mode,
             .gain = kSidechainGain.Clamp(ParseNumber(volume.manual).value_or(1.0)),
             .gainAutomationTargetId = volume.targetId});
        return;
    }
    target.state.Log("\n                SIDECHAIN NOT APPLIED: Source is '{}', which is not a "
                     "track-to-track route.",
                     source);
}

void ImportSidechain(const DeviceTarget& target, int fx, pugi::xml_node sidechain)
{
    // Without this parameter the plug-in cannot be told to use the sidechain, so neither pins nor
    // send are set up.
    const int signIn = FindFxParamByName(target.state, target.track, fx, "SignIn");
    if (signIn == kNoIndex)
        return;
    const bool isOn = ReadParamManualAndTarget(sidechain, "OnOff").manual == "true";
    reaper::TrackFX_SetParam(target.track, fx, signIn, isOn ? kSidechainInput : 0.0);
    if (!isOn)
        return;
    ListenToChannels3And4(target.track, fx);
    QueueSidechain(target, fx, sidechain);
}

/// Live makes up for the gain only when the compressor hears its own track.
void ImportMakeUpGain(const DeviceTarget& target, int fx, pugi::xml_node device)
{
    const int parameter = FindFxParamByName(target.state, target.track, fx, "Auto Make Up Gain");
    if (parameter == kNoIndex)
        return;
    // Needs an explicit "false": if the sidechain switch is missing, make-up gain stays off.
    const bool isSidechainOff =
        ReadParamManualAndTarget(device.child("SideChain"), "OnOff").manual == "false";
    const bool isOn = ReadParamManualAndTarget(device, "GainCompensation").manual == "true";
    SetAndAutomate(target, {fx, parameter}, isOn && isSidechainOff ? 1.0 : 0.0,
                   device.child("GainCompensation"), {"BoolEvent", nullptr});
}

} // namespace

void TranslateCompressor(const DeviceTarget& target, pugi::xml_node device)
{
    const std::optional<PlacedEffect> placed = AddSubstitute(target, kReaComp);
    if (!placed)
        return;
    ApplyMappings(target, placed->fx, device, kCompressorParams);
    ImportMakeUpGain(target, placed->fx, device);
    ImportSidechain(target, placed->fx, device.child("SideChain"));
    ApplyOnSwitch(target, placed->fx, device);
    CountAddedEffect();
}

} // namespace orvik::live
