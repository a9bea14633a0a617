/*
 * Places ReaVerbate for a Live reverb and fills it in from the device's XML: mix levels first,
 * then the plain mappings, the dampening, the two filter shelves and the bypass. The steps after
 * placing work on the effect index that AddSubstitute returned, so nothing is written when placing
 * fails. A step whose host parameter or required Live value is missing is skipped on its own, and
 * the plug-in keeps its setting there.
 */
#include "live_import/fx_lookup.h"
#include "live_import/translators/conversions.h"
#include "live_import/translators/translator_pattern.h"
#include "live_import/translators/translators.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"

namespace orvik::live {
namespace {

const Substitute kReaVerbate{.plugin = "ReaVerbate (Cockos)",
                             .announcement = "ReaVerbate as substitute for Reverb",
                             .failure = "\nWARNING: Could not load ReaVerbate (Cockos) plugin."};

const ParamMapping kReverbParams[] = {
    {.host = "Room size",
     .live = "DecayTime",
     .conversionName = "Reverb_DecayToRoomSize",
     .convert = DecayToRoomSize},
    {.host = "Width",
     .live = "StereoSeparation",
     .conversionName = "Reverb_StereoToWidth",
     .convert = StereoToReverbWidth},
    {.host = "Delay",
     .live = "PreDelay",
     .conversionName = "Reverb_PreDelayToDelay",
     .convert = PreDelayToReverbDelay},
};

/// The plug-in's wet, dry and direct levels, which it numbers so.
constexpr int kWetLevel = 0;
constexpr int kDryLevel = 1;
constexpr int kDirectLevel = 9;

constexpr double kDampening = 0.2;
constexpr double kHighestHertz = 20000.0;
constexpr double kLowestShelfGain = 0.2;

/// Reflections and diffusion, summed as amplitudes and 16 dB down, make the wet level.
void ImportMix(const DeviceTarget& target, int fx, pugi::xml_node device)
{
    // These two lookups only confirm that the plug-in has the levels; the writes below go by the
    // fixed numbers.
    const int wet = FindFxParamByName(target.state, target.track, fx, "Wet");
    const int dry = FindFxParamByName(target.state, target.track, fx, "Dry");
    const std::optional<double> direct = ReadManual(device, "MixDirect");
    if (wet == kNoIndex || dry == kNoIndex || !direct)
        return;
    const double reflect = GainToDecibels(ReadManual(device, "MixReflect").value_or(0.0));
    const double diffuse = GainToDecibels(ReadManual(device, "MixDiffuse").value_or(0.0));
    // Adds the two as plain gains and then takes 16 dB off: gains of 0.5 and 0.5 sum to 1.0, which
    // is 0 dB, so the wet level becomes -16 dB, a gain of about 0.158.
    const double sum = DecibelsToGain(reflect) + DecibelsToGain(diffuse);
    reaper::TrackFX_SetParam(target.track, fx, kWetLevel,
                             DecibelsToGain(20.0 * std::log10(sum) - 16.0));
    // MixDirect feeds the direct level instead of the dry one. It alone brings its automation
    // along; reflections and diffusion count with their manual values.
    reaper::TrackFX_SetParam(target.track, fx, kDryLevel, 0.0);
    SetAndAutomate(target, {fx, kDirectLevel}, *direct, device.child("MixDirect"),
                   {"AbletonMixToReaperWet", nullptr});
}

void ImportDampening(const DeviceTarget& target, int fx, pugi::xml_node device)
{
    const int dampening = FindFxParamByName(target.state, target.track, fx, "Dampening");
    // MixDiffuse serves as a condition here, not as an input: when it is readable, the dampening
    // is the same 0.2 whatever its value.
    if (dampening != kNoIndex && ReadManual(device, "MixDiffuse"))
        reaper::TrackFX_SetParam(target.track, fx, dampening, kDampening);
}

// One filter shelf: its three Live parameters and the single host filter they land on. Frequency
// and gain must be folded into one cut-off, because there is no host parameter for the gain.
struct Shelf {
    const char* on;
    const char* frequency;
    const char* gain;
    std::string_view host;
    /// The cut-off as a fraction of 20 kHz, from the shelf's frequency and its gain from the lowest
    /// (0) to unity (1).
    double (*cutOff)(double hertz, double gain);
};

const Shelf kShelves[] = {
    {"ShelfHighOn", "ShelfHiFreq", "ShelfHiGain", "Lowpass",
     [](double hertz, double gain) {
         // At unity gain a shelf changes nothing, so the low-pass opens to 1.0 and the high-pass
         // drops to 0; at the lowest gain the cut-off is the shelf's own frequency. A high shelf
         // at 5000 Hz with half the gain range gives (5000 + 0.5 * 15000) / 20000 = 0.625.
         return (hertz + gain * (kHighestHertz - hertz)) / kHighestHertz;
     }},
    {"ShelfLowOn", "ShelfLoFreq", "ShelfLoGain", "Hipass",
     [](double hertz, double gain) { return (hertz - gain * hertz) / kHighestHertz; }},
};

void ImportShelf(const DeviceTarget& target, int fx, pugi::xml_node device, const Shelf& shelf)
{
    if (ReadParamManualAndTarget(device, shelf.on).manual != "true")
        return;
    const int parameter = FindFxParamByName(target.state, target.track, fx, shelf.host);
    const std::optional<double> hertz = ReadManual(device, shelf.frequency);
    if (parameter == kNoIndex || !hertz)
        return;
    // A missing gain counts as unity. Spreading 0.2 to 1.0 over 0 to 1 turns a gain of 0.6 into a
    // share of 0.5.
    const double gain =
        std::clamp(ReadManual(device, shelf.gain).value_or(1.0), kLowestShelfGain, 1.0);
    const double share = (gain - kLowestShelfGain) / (1.0 - kLowestShelfGain);
    const auto cutOff = shelf.cutOff;
    // The share is fixed at the manual gain, so automated frequencies are all converted with that
    // one gain. Clamping the frequency to 20 kHz keeps the cut-off between 0 and 1.
    SetAndAutomate(target, {fx, parameter}, *hertz, device.child(shelf.frequency),
                   {"LogFreq", [cutOff, share](double value) {
                        return cutOff(std::clamp(value, 0.0, kHighestHertz), share);
                    }});
}

} // namespace

void TranslateReverb(const DeviceTarget& target, pugi::xml_node device)
{
    const std::optional<PlacedEffect> placed = AddSubstitute(target, kReaVerbate);
    if (!placed)
        return;
    ImportMix(target, placed->fx, device);
    ApplyMappings(target, placed->fx, device, kReverbParams);
    ImportDampening(target, placed->fx, device);
    for (const Shelf& shelf : kShelves)
        ImportShelf(target, placed->fx, device, shelf);
    ApplyOnSwitch(target, placed->fx, device);
    CountAddedEffect();
}

} // namespace orvik::live
