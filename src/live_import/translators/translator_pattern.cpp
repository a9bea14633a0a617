/*
 * Holds the steps that the device translators share: place a plug-in, read Live's values, write
 * them converted together with their automation, and mirror the device's switch as a bypass.
 * TranslateWithMappings runs them in that order, and translators that need more call the steps
 * themselves. A failed placement ends the whole translation, while a missing parameter or value
 * skips only that one.
 */
#include "live_import/translators/translator_pattern.h"

#include "live_import/fx_lookup.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"

#include <cmath>

namespace orvik::live {
namespace {

/// A value that is not finite is left out: the host would store it, and play noise.
void SetParameter(MediaTrack* track, FxParameter host, double value, SetAs setAs)
{
    // The check comes after the conversion, so it also catches results such as the logarithm of
    // zero.
    if (!std::isfinite(value))
        return;
    if (setAs == SetAs::Normalized)
        reaper::TrackFX_SetParamNormalized(track, host.fx, host.parameter, value);
    else
        reaper::TrackFX_SetParam(track, host.fx, host.parameter, value);
}

} // namespace

std::optional<PlacedEffect> AddSubstitute(const DeviceTarget& target, const Substitute& substitute)
{
    // Logged before the plug-in is placed, so the same entry then ends with either the
    // verification or the failure text.
    target.state.Log("\n        FX {}", FxNumber());
    if (!substitute.announcement.empty())
        target.state.Log(": Adding {}", substitute.announcement);
    const std::optional<PlacedEffect> placed = PlaceEffect(target, substitute.plugin);
    const std::string name = placed ? EffectName(target.track, placed->fx) : "";
    // Covers both a placement that failed and an effect whose name cannot be read back.
    if (name.empty()) {
        target.state.log += substitute.failure;
        return std::nullopt;
    }
    target.state.Log(" (verification: plugin {} is \"{}\")", placed->added, name);
    reaper::TrackFX_SetOpen(target.track, placed->fx, false);
    return placed;
}

std::optional<double> ReadManual(pugi::xml_node device, const char* parameter,
                                 ManualReading reading)
{
    const std::string_view manual = ReadParamManualAndTarget(device, parameter).manual;
    if (reading == ManualReading::Flag)
        return manual == "true" ? 1.0 : 0.0;
    return ParseNumber(manual);
}

void SetAndAutomate(const DeviceTarget& target, FxParameter host, double liveValue,
                    pugi::xml_node liveParameter, const ValueConversion& conversion, SetAs setAs)
{
    // setAs governs only this one write; the import of the automation is not told of it. The
    // automation is imported even when the value itself was left out as not finite.
    SetParameter(target.track, host, conversion(liveValue), setAs);
    ImportFxParamAutomation(target, host, liveParameter, conversion);
}

void ApplyMappings(const DeviceTarget& target, int fx, pugi::xml_node device,
                   std::span<const ParamMapping> mappings)
{
    for (const ParamMapping& mapping : mappings) {
        const int parameter = mapping.host.empty()
                                  ? FindWetParam(target.state, target.track, fx)
                                  : FindFxParamByName(target.state, target.track, fx, mapping.host);
        const std::optional<double> value = ReadManual(device, mapping.live, mapping.reading);
        // Skips the automation as well: a Live parameter without a readable manual value brings
        // nothing over.
        if (parameter == kNoIndex || !value)
            continue;
        SetAndAutomate(target, {fx, parameter}, *value, device.child(mapping.live),
                       {mapping.conversionName, mapping.convert}, mapping.setAs);
    }
}

void ApplyOnSwitch(const DeviceTarget& target, int fx, pugi::xml_node device)
{
    const int bypass = FindBypassParam(target.state, target.track, fx);
    if (bypass == kNoIndex)
        return;
    // The two switches run opposite ways, so an "On" of false sets the bypass to 1. Any other
    // text, or none, leaves the bypass untouched.
    if (ReadParamManualAndTarget(device, "On").manual == "false") {
        reaper::TrackFX_SetParam(target.track, fx, bypass, 1.0);
        target.state.log += " BYPASSED";
    }
    // Runs whatever the manual state is, since a device that is on now may be switched off later
    // by its automation.
    ImportFxParamAutomation(target, {fx, bypass}, device.child("On"), {"BoolEvent", nullptr});
}

void TranslateWithMappings(const DeviceTarget& target, pugi::xml_node device,
                           const Substitute& substitute, std::span<const ParamMapping> mappings)
{
    const std::optional<PlacedEffect> placed = AddSubstitute(target, substitute);
    if (!placed)
        return;
    ApplyMappings(target, placed->fx, device, mappings);
    ApplyOnSwitch(target, placed->fx, device);
    CountAddedEffect();
}

} // namespace orvik::live
