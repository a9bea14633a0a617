/*
 * Replaces Live's eight-band equaliser with ReaEQ. Bands are first reset to one common type and
 * switched off, then given their frequency, gain, Q and envelopes, and only at the end their real
 * types and switches. That order matters, because the host finds a band by counting those of a
 * given type. Filter types are therefore collected while the bands are read and applied
 * afterwards.
 */
#include "core/host/config_variables.h"
#include "live_import/fx_lookup.h"
#include "live_import/translators/conversions.h"
#include "live_import/translators/translator_pattern.h"
#include "live_import/translators/translators.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"

#include <cmath>

namespace orvik::live {
namespace {

constexpr int kBands = 8;
constexpr int kParamsPerBand = 3;
// The type by which the host's equaliser call looks up a band; it matches the "8" that the reset
// writes.
constexpr int kBandPass = 2;
// Passed for type, band and parameter alike to reach the overall gain.
constexpr int kGlobalGain = -1;

// The values are also offsets within a band's three parameters, so the Q of band 2 is parameter 2
// * 3 + 2 = 8.
enum class BandParam { Frequency = 0, Gain = 1, Q = 2 };

/// The host's fader shows decibels on a curve of this power.
constexpr double kFaderCurve = 1.941747572815534;

/// Live's filter modes, in their order, as the host's band types.
constexpr std::string_view kBandTypes[] = {"4", "4", "0", "8", "6", "1", "3", "3"};

std::string_view BandType(std::optional<double> mode)
{
    const int index =
        mode && *mode >= 0.0 && *mode < std::size(kBandTypes) ? static_cast<int>(*mode) : -1;
    return index >= 0 && *mode == index ? kBandTypes[index] : "-1";
}

void SetBandConfig(MediaTrack* track, int fx, std::string_view key, int band,
                   std::string_view value)
{
    reaper::TrackFX_SetNamedConfigParm(track, fx, fmt::format("{}{}", key, band).c_str(),
                                       std::string{value}.c_str());
}

// Counts among bands of the common type, so it reaches the intended one only while all bands
// before it still have that type.
void SetBand(MediaTrack* track, int fx, int band, BandParam param, double value)
{
    reaper::TrackFX_SetEQParam(track, fx, kBandPass, band, static_cast<int>(param), value, false);
}

/// Live's global gain on the host's fader, from its lowest to its highest setting.
double GlobalGainToFader(double decibels)
{
    const double lowest = GetConfigDouble("sliderminv", 0.0);
    const double highest = GetConfigDouble("slidermaxv", 0.0);
    // Together with the next check this also prevents a division by zero: past both, the highest
    // setting is above the lowest. On a fader from -72 to 12, a gain of 0 gives (72 / 84) to the
    // curve's power, about 0.741.
    if (lowest >= decibels)
        return 0.0;
    if (decibels >= highest)
        return 1.0;
    return std::pow((decibels - lowest) / (highest - lowest), kFaderCurve);
}

// Covers every band the plug-in has, so none of its default bands stays audible, then spreads the
// first eight over 100 to 800 Hz.
void ResetBands(MediaTrack* track, int fx)
{
    const int bands = reaper::TrackFX_GetNumParams(track, fx) / kParamsPerBand;
    for (int band = 0; band < bands; ++band) {
        SetBandConfig(track, fx, "BANDTYPE", band, "8");
        SetBandConfig(track, fx, "BANDENABLED", band, "0");
    }
    for (int band = 0; band < kBands; ++band) {
        SetBand(track, fx, band, BandParam::Frequency, (band + 1) * 100.0);
        SetBandConfig(track, fx, "BANDENABLED", band, "0");
    }
}

// The conversion serves envelopes only; the manual value is converted separately.
struct BandMapping {
    const char* live;
    BandParam host;
    ValueConversion conversion;
};

// Sets one band's values and envelopes, but only records its type in the list.
void ImportBand(const DeviceTarget& target, int fx, int band, pugi::xml_node parameters,
                std::vector<std::pair<int, std::string_view>>& types)
{
    if (const std::string_view mode = ReadParamManualAndTarget(parameters, "Mode").manual;
        !mode.empty())
        types.emplace_back(band, BandType(ParseNumber(mode)));

    MediaTrack* track = target.track;
    const BandMapping mappings[] = {
        {"Freq",
         BandParam::Frequency,
         {"ReaEQ-Freq",
          [track, fx, band](double hertz) {
              // Captures by value, so the conversion does not depend on this function's locals.
              return FindNormalizedFrequency(track, fx, band * kParamsPerBand, hertz);
          }}},
        {"Gain", BandParam::Gain, {"ReaEQ-Gain", EqGainToReaEqParameter}},
        {"Q", BandParam::Q, {"Eq8_to_ReaEQ-Q", EqQToReaEq}},
    };
    for (const BandMapping& mapping : mappings) {
        const std::optional<double> value = ReadManual(parameters, mapping.live);
        if (!value)
            continue;
        // The equaliser call takes real units, whereas envelopes drive the parameter's own range.
        // 0 dB is set as 1 but drawn as 0.25, and a Q of 2 is set as 0.5 but drawn as 0.075. A Q
        // of 0 gives infinity and is skipped below.
        const double set = mapping.host == BandParam::Frequency ? *value
                           : mapping.host == BandParam::Gain    ? EqGainToReaEq(*value)
                                                                : 1.0 / *value;
        if (std::isfinite(set))
            SetBand(track, fx, band, mapping.host, set);
        const int parameter = band * kParamsPerBand + static_cast<int>(mapping.host);
        ImportFxParamAutomation(target, {fx, parameter}, parameters.child(mapping.live),
                                mapping.conversion);
    }
}

} // namespace

// Finds the parameter value for a frequency by halving 0..1 thirty times and comparing with the
// text that the host shows for each middle. This relies on the shown frequency rising with the
// parameter.
double FindNormalizedFrequency(MediaTrack* track, int fx, int parameter, double hertz)
{
    constexpr int kSteps = 30;
    if (!track)
        return 0.0;
    double target = std::floor(hertz * 10.0) / 10.0;
    target = std::min(target, 24000.0);
    // The negated test also catches NaN.
    if (!(target >= 20.1))
        target = 20.1;
    double low = 0.0;
    double high = 1.0;
    double middle = 0.5;
    for (int step = 0; step < kSteps; ++step) {
        middle = low + (high - low) * 0.5;
        char shown[64]{};
        reaper::TrackFX_FormatParamValue(track, fx, parameter, middle, shown, sizeof shown);
        (target > ParseNumber(shown).value_or(0.0) ? low : high) = middle;
    }
    return middle;
}

void TranslateEq8(const DeviceTarget& target, pugi::xml_node device)
{
    target.state.Log("\n FX{}: Add ReaEQ (for EQ8)", FxNumber());
    const std::optional<PlacedEffect> placed = PlaceEffect(target, "ReaEQ (Cockos)");
    const std::string name = placed ? EffectName(target.track, placed->fx) : "";
    if (name.empty()) {
        target.state.log += "\nWARN: Could not load ReaEQ plugin";
        return;
    }
    const int fx = placed->fx;
    reaper::TrackFX_SetOpen(target.track, fx, false);
    target.state.Log(" (OK: {})", name);

    if (const std::optional<double> gain = ReadManual(device, "GlobalGain"))
        reaper::TrackFX_SetEQParam(target.track, fx, kGlobalGain, kGlobalGain, kGlobalGain,
                                   GlobalGainToFader(*gain), false);
    ResetBands(target.track, fx);

    std::vector<std::pair<int, std::string_view>> types;
    std::vector<int> switchedOn;
    int band = 0;
    for (const pugi::xml_node child : device.children()) {
        const pugi::xml_node parameters = child.child("ParameterA");
        if (!std::string_view{child.name()}.starts_with("Bands.") || !parameters || band >= kBands)
            continue;
        if (ReadParamManualAndTarget(parameters, "IsOn").manual == "true") {
            switchedOn.push_back(band);
            ImportBand(target, fx, band, parameters, types);
        }
        // Counts bands that are off too, so the others keep their numbers: with bands 0 and 2 on,
        // band 2 stays 2.
        ++band;
    }
    // From here on bands can no longer be found by the common type, so all values must have been
    // set.
    for (const auto& [number, type] : types)
        SetBandConfig(target.track, fx, "BANDTYPE", number, type);
    for (const int number : switchedOn)
        SetBandConfig(target.track, fx, "BANDENABLED", number, "1");

    ApplyOnSwitch(target, fx, device);
    CountAddedEffect();
}

} // namespace orvik::live
