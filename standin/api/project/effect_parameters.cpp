/*
 * Reads and sets the parameters of effects on tracks and takes. Each call resolves its effect
 * afresh through `ResolveEffect`, so nothing is cached between calls, and a missing effect or
 * parameter gives zero, null or false. Parameter writes, whether raw, normalized or for an
 * equaliser band, all end in `TrackFX_SetParam`, which checks the number and hands it to the
 * project's `TouchParameter`. Pin mappings are written to the effect's settings instead.
 */
#include "api/project/effect_address.h"

#include <fmt/format.h>

#include <cmath>

namespace standin {
namespace {

// Null covers a bad owner, a missing effect and a missing parameter alike; callers do not learn
// which it was.
template <class Handle>
const EffectParameter* ParameterAt(Handle* owner, int effect, int parameter)
{
    const EffectAddress address = ResolveEffect(owner, effect);
    return address ? address.effect->Parameter(parameter) : nullptr;
}

template <class Handle>
int CountParameters(Handle* owner, int effect)
{
    const EffectAddress address = ResolveEffect(owner, effect);
    return address ? CountOf(address.effect->parameters) : 0;
}

template <class Handle>
double GetParameter(Handle* owner, int effect, int index, double* minimum, double* maximum,
                    double* centre)
{
    const EffectParameter* parameter = ParameterAt(owner, effect, index);
    // Returns before the outputs are written, so the caller's range variables keep their old
    // values.
    if (!parameter)
        return 0;
    SetOutput(minimum, parameter->range.minimum);
    SetOutput(maximum, parameter->range.maximum);
    SetOutput(centre, parameter->range.centre);
    return parameter->value;
}

template <class Handle>
TrackEnvelope* GetParameterEnvelope(Handle* owner, int effect, int parameter, bool create)
{
    const EffectAddress address = ResolveEffect(owner, effect);
    if (!address)
        return nullptr;
    // An envelope is made only for a parameter that exists. Otherwise the search below answers,
    // which creates nothing.
    if (create && address.effect->Parameter(parameter))
        return address.chain->EnsureParameterEnvelope(*address.effect, parameter).Handle();
    return HandleOf(address.effect->FindParameterEnvelope(parameter));
}

double TrackFX_GetParam(MediaTrack* track, int effect, int index, double* minimum, double* maximum)
{
    return GetParameter(track, effect, index, minimum, maximum, nullptr);
}

double TrackFX_GetParamNormalized(MediaTrack* track, int effect, int index)
{
    const EffectParameter* parameter = ParameterAt(track, effect, index);
    return parameter ? parameter->Normalized() : 0;
}

bool TrackFX_GetParamName(MediaTrack* track, int effect, int index, char* buffer, int size)
{
    const EffectParameter* parameter = ParameterAt(track, effect, index);
    CopyToBuffer(parameter ? parameter->name : "", buffer, size);
    return parameter != nullptr;
}

bool TrackFX_FormatParamValue(MediaTrack* track, int effect, int index, double value, char* buffer,
                              int size)
{
    const EffectParameter* parameter = ParameterAt(track, effect, index);
    // Formats the value passed in, not the parameter's current one. `shown` is an optional
    // conversion to the displayed unit; without it, 0.5 reads as "0.50".
    const double shown = parameter && parameter->shown ? parameter->shown(value) : value;
    CopyToBuffer(parameter ? fmt::format("{:.2f}", shown) : "", buffer, size);
    return parameter != nullptr;
}

bool TrackFX_SetParam(MediaTrack* handle, int effect, int index, double value)
{
    Track* track = Resolve(handle);
    // The order matters: the number is checked before `TouchParameter` can store it.
    return track && RequireFinite({value}) &&
           track->project->TouchParameter(*track, effect, index, value);
}

bool TrackFX_SetParamNormalized(MediaTrack* track, int effect, int index, double value)
{
    const EffectParameter* parameter = ParameterAt(track, effect, index);
    // Maps 0 to 1 onto the parameter's range: with a range of -1 to 3, 0.25 gives 0. Nothing is
    // clamped here, so a value beyond 0 to 1 lands outside the range.
    return parameter &&
           TrackFX_SetParam(track, effect, index,
                            std::lerp(parameter->range.minimum, parameter->range.maximum, value));
}

/// A mapping is kept as the setting "in_pin_N" or "out_pin_N": the two halves of its channel mask.
bool TrackFX_SetPinMappings(MediaTrack* track, int effect, int isOutput, int pin, int lowChannels,
                            int highChannels)
{
    const EffectAddress address = ResolveEffect(track, effect);
    if (!address)
        return false;
    // Output pin 1 with halves 3 and 0 is stored as "out_pin_1" = "3 0", replacing an earlier
    // mapping of that pin.
    address.effect->settings[fmt::format("{}_pin_{}", isOutput ? "out" : "in", pin)] =
        fmt::format("{} {}", lowChannels, highChannels);
    // The setting was written directly, so the project has to be told of the change here.
    address.project->Changed(Change::Value);
    return true;
}

/// `bandType` -1 with `band` -1 is the global gain; otherwise `kind` 0, 1 and 2 are the band's
/// frequency (in Hz unless normalized), gain and Q. The band type only tells the real host which
/// band of that type is meant; the stand-in counts all bands alike.
// A guess: the real host's band numbering by type is not modelled.
bool TrackFX_SetEQParam(MediaTrack* track, int effect, int bandType, int band, int kind,
                        double value, bool isNormalized)
{
    // Bands fill the parameters from the start, three each, and the last four are not bands; the
    // global gain is the first of those four. With 19 parameters, the gain is at 15 and the bands
    // take 0 to 14, so gain (kind 1) of band 2 is at 2 * 3 + 1 = 7.
    constexpr int kGlobalGainFromEnd = 4;
    constexpr int kPerBand = 3;
    const EffectAddress address = ResolveEffect(track, effect);
    if (!address || address.effect->name != "VST: ReaEQ (Cockos)")
        return false;
    const int count = CountOf(address.effect->parameters);
    const int index = bandType < 0 ? count - kGlobalGainFromEnd : band * kPerBand + kind;
    // `kind` needs its own check, because kind 3 of band 0 would otherwise land on the frequency
    // of band 1.
    if (bandType >= 0 &&
        (band < 0 || kind < 0 || kind >= kPerBand || index >= count - kGlobalGainFromEnd))
        return false;
    double set = value;
    // A frequency in Hz becomes a logarithmic position from 20 Hz to 20 kHz: 20 gives 0, 200 gives
    // a third and 20000 gives 1. Anything up to 20 becomes 0, which also keeps zero and negative
    // numbers away from the logarithm. The test of `bandType` keeps the global gain from being
    // taken for a frequency.
    if (kind == 0 && bandType >= 0 && !isNormalized)
        set = value > 20 ? std::log(value / 20) / std::log(1000.0) : 0;
    else if (isNormalized)
        set = std::lerp(address.effect->parameters[index].range.minimum,
                        address.effect->parameters[index].range.maximum, value);
    // The check is on the original value, since a NaN frequency has already become 0 in `set` and
    // would pass the check in `TrackFX_SetParam`.
    return RequireFinite({value}) && TrackFX_SetParam(track, effect, index, set);
}

bool GetLastTouchedFX(int* trackNumber, int* effect, int* parameter)
{
    const TouchedParameter& touched = ActiveProject().lastTouchedParameter;
    const Track* track = Find(touched.track);
    // The touch is only remembered by handle and index, so both are looked up again: the track or
    // the effect may have gone since.
    if (!track || !ResolveEffect(touched.track, touched.effect))
        return false;
    // Callers count tracks from 1, so the track with index 0 is reported as 1.
    SetOutput(trackNumber, track->index + 1);
    SetOutput(effect, touched.effect);
    SetOutput(parameter, touched.parameter);
    return true;
}

// The templates serve tracks and takes under different host names, so they are bound with
// `STANDIN_API_AS`; `Bind` rejects an instance whose type differs from its slot's when compiling.
const ApiBindings kBindings{
    STANDIN_API(TrackFX_GetParam),
    STANDIN_API(TrackFX_GetParamNormalized),
    STANDIN_API(TrackFX_GetParamName),
    STANDIN_API(TrackFX_FormatParamValue),
    STANDIN_API(TrackFX_SetParam),
    STANDIN_API(TrackFX_SetParamNormalized),
    STANDIN_API(TrackFX_SetPinMappings),
    STANDIN_API(TrackFX_SetEQParam),
    STANDIN_API(GetLastTouchedFX),
    STANDIN_API_AS(TrackFX_GetNumParams, CountParameters<MediaTrack>),
    STANDIN_API_AS(TakeFX_GetNumParams, CountParameters<MediaItem_Take>),
    STANDIN_API_AS(TrackFX_GetParamEx, GetParameter<MediaTrack>),
    STANDIN_API_AS(TakeFX_GetParamEx, GetParameter<MediaItem_Take>),
    STANDIN_API_AS(GetFXEnvelope, GetParameterEnvelope<MediaTrack>),
    STANDIN_API_AS(TakeFX_GetEnvelope, GetParameterEnvelope<MediaItem_Take>),
};

} // namespace
} // namespace standin
