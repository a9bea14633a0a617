/*
 * Turns Live's gain utility into the Volume Utility script. The Set's major version picks the
 * table of Live parameter names and decides whether the gain still has to be turned into decibels.
 * The sliders are then written one by one, each together with its automation. Width is handled
 * apart from the table, because two Live parameters, the width and Mono, share its slider.
 */
#include "live_import/fx_lookup.h"
#include "live_import/helper_scripts.h"
#include "live_import/translators/conversions.h"
#include "live_import/translators/translator_pattern.h"
#include "live_import/translators/translators.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"

namespace orvik::live {
namespace {

// Compared for equality, so version 9 alone gets the old names and every other version the later
// ones.
constexpr int kLastVersionWithOldNames = 9;
constexpr double kWidestPercent = 200.0;

/// Live 9 names four of the parameters otherwise.
struct UtilityNames {
    const char* pan;
    const char* width;
    const char* channels;
    const char* dcFilter;
};

// Both tables are filled by position, and since all four fields are plain strings, a swapped pair
// would compile without complaint.
constexpr UtilityNames kLive9Names{"Panorama", "StereoSeparation", "Source", "BlockDc"};
constexpr UtilityNames kLaterNames{"Balance", "StereoWidth", "ChannelMode", "DcFilter"};

double WidthToPercent(double width)
{
    // A width of 1 is 100 %, and 4 would be 400 % but stops at 200.
    return std::min(width * 100.0, kWidestPercent);
}

double MidSideToPercent(double balance)
{
    // Live's balance is centred on 1: 0 gives -100, 1 gives 0 and 2 gives 100.
    return (balance - 1.0) * 100.0;
}

/// Live counts its channel modes Left, Stereo, Right, Swap; the script counts Stereo first.
double ChannelModeToInput(double mode)
{
    // Only the first two trade places; 2 and 3 mean the same on both sides and pass through.
    return mode == 0.0 ? 1.0 : mode == 1.0 ? 0.0 : mode;
}

struct SliderMapping {
    std::string_view slider;
    const char* live;
    ValueConversion conversion;
    ManualReading reading = ManualReading::Number;
};

void SetSlider(const DeviceTarget& target, int fx, pugi::xml_node device,
               const SliderMapping& mapping)
{
    const int slider = FindFxParamByName(target.state, target.track, fx, mapping.slider);
    const std::optional<double> value = ReadManual(device, mapping.live, mapping.reading);
    // A Flag reading always has a value, so a flag missing from the device still writes 0 to its
    // slider. A missing number leaves the slider as it is.
    if (slider == kNoIndex || !value)
        return;
    SetAndAutomate(target, {fx, slider}, *value, device.child(mapping.live), mapping.conversion);
}

/// Width, unless Mono is on: Mono has the last word when it is automated.
void SetWidth(const DeviceTarget& target, int fx, pugi::xml_node device, const UtilityNames& names)
{
    const int slider = FindFxParamByName(target.state, target.track, fx, "Width (%)");
    if (slider == kNoIndex)
        return;
    const pugi::xml_node mono = device.child("Mono");
    const std::optional<double> width = ReadManual(device, names.width);
    // A missing width counts as 100 % here, which is what Mono returns to when its automation
    // switches off.
    const double widthPercent = WidthToPercent(width.value_or(1.0));
    const bool isMono = ReadParamManualAndTarget(device, "Mono").manual == "true";
    // With Mono off and no width there is nothing to say, and the slider keeps its value.
    if (isMono || width)
        reaper::TrackFX_SetParam(target.track, fx, slider, isMono ? 0.0 : widthPercent);

    // The slider can follow only one of the two. Without automation on Mono it follows the
    // width's.
    if (!FindFxParamAutomation(target, mono)) {
        ImportFxParamAutomation(target, {fx, slider}, device.child(names.width),
                                {"WidthToPercent", WidthToPercent});
        return;
    }
    // Each point of Mono becomes 0 or the manual width; the width's own automation is not brought
    // over. With a width of 0.8 the slider jumps between 0 and 80.
    ImportFxParamAutomation(target, {fx, slider}, mono, {"MonoToWidth", [widthPercent](double on) {
                                                             return on >= 0.5 ? 0.0 : widthPercent;
                                                         }});
}

} // namespace

void TranslateStereoGain(const DeviceTarget& target, pugi::xml_node device)
{
    const bool isLive9 = target.state.set.MajorVersion() == kLastVersionWithOldNames;
    const UtilityNames& names = isLive9 ? kLive9Names : kLaterNames;
    target.state.Log("\n        FX {}: Adding JS: Volume Utility as substitute for StereoGain; "
                     "NOTE: Bass Mono and Legacy Mode not supported",
                     FxNumber());
    const std::optional<PlacedEffect> placed = PlaceHelperEffect(target, kVolumeUtilityScript);
    // An effect counts as loaded only if its name can be read back from the track; an empty name
    // is treated like a failed placement.
    const std::string name = placed ? EffectName(target.track, placed->fx) : "";
    if (name.empty()) {
        target.state.log +=
            "\nWARNING: Could not load 'JS: Volume Utility' plugin. Please ensure it is installed.";
        return;
    }
    const int fx = placed->fx;
    target.state.Log(" (verification: plugin {} is \"{}\")", placed->added, name);
    reaper::TrackFX_SetOpen(target.track, fx, false);

    // Live 9 keeps the gain in decibels already.
    const ValueConversion gain = isLive9 ? ValueConversion{"Rack_to_Cont_Volume", nullptr}
                                         : ValueConversion{"Rack_to_Cont_Volume", GainToDecibels};
    const SliderMapping sliders[] = {
        {"Coarse Gain (dB)", "Gain", gain},
        {"Panorama", names.pan, {"Rack_to_Cont_Pan", PercentOf}},
        {"Left Phase", "PhaseInvertL", {"BoolEvent", nullptr}, ManualReading::Flag},
        {"Right Phase", "PhaseInvertR", {"BoolEvent", nullptr}, ManualReading::Flag},
        {"Input", names.channels, {"EnumEvent", ChannelModeToInput}},
        {"Mid/Side(%)", "MidSideBalance", {"MidSideToPercent", MidSideToPercent}},
        {"DC Offset", names.dcFilter, {"BoolEvent", nullptr}, ManualReading::Flag},
        {"Mute", "Mute", {"BoolEvent", nullptr}, ManualReading::Flag},
    };
    // Rows are picked by position: gain and pan, then the width, then everything from the third
    // row on. A row added at the front of the table would shift what is written before the width.
    SetSlider(target, fx, device, sliders[0]);
    SetSlider(target, fx, device, sliders[1]);
    SetWidth(target, fx, device, names);
    for (const SliderMapping& slider : std::span{sliders}.subspan(2))
        SetSlider(target, fx, device, slider);
    ApplyOnSwitch(target, fx, device);
    CountAddedEffect();
}

} // namespace orvik::live
