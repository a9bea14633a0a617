/*
 * Converts between an envelope's values and positions in its lane. GetEnvelopeScale finds the kind
 * by name, takes the full range from a table or from the effect, narrows it to what the lane shows
 * and picks a layout. The resulting EnvelopeScale then converts both ways without looking the
 * envelope up again. The single-value getters build a whole scale for each call.
 */
#include "project/envelopes/envelope_scale.h"

#include "base/numbers.h"
#include "core/host/config_variables.h"
#include "platform/reaper/handles.h"
#include "project/envelopes/envelope_options.h"
#include "project/envelopes/envelope_owner.h"

#include <algorithm>

namespace orvik {
namespace {

using enum EnvelopeType;

double FaderPosition(double amplitude)
{
    return reaper::ScaleToEnvelopeMode(kFaderScaled, amplitude);
}

/// 0 when the two are the same.
double ShareOfWay(double from, double to, double value)
{
    // The test also keeps an empty range, such as the zeros of an unknown parameter, from dividing
    // by zero. It works downwards too: from 0 to -1, the value -0.5 is half of the way.
    return from == to ? 0.0 : (value - from) / (to - from);
}

ValueRange FindFullRange(TrackEnvelope* envelope, EnvelopeType type)
{
    return type == FxParam ? GetFxEnvelopeParamRange(envelope) : GetFullRange(type);
}

} // namespace

double EnvelopeScale::ToNormalized(double value) const
{
    // Clamping comes first, so each layout below sees a value within the range.
    value = ClampToRange(value, range.min, range.max);
    if (layout == Layout::Fader)
        return std::clamp(ShareOfWay(0.0, FaderPosition(range.max), FaderPosition(value)), 0.0,
                          1.0);
    if (layout == Layout::Linear)
        return ShareOfWay(range.min, range.max, value);
    // Each half has its own slope. For a playrate of 0.1 to 4 centred on 1, the value 2.5 is half
    // of the way from 1 to 4 and so lands at 0.75.
    return value > range.centre ? 0.5 + 0.5 * ShareOfWay(range.centre, range.max, value)
                                : 0.5 - 0.5 * ShareOfWay(range.centre, range.min, value);
}

// The inverse of ToNormalized: in the playrate example, 0.75 gives 2.5 again.
double EnvelopeScale::ToValue(double position) const
{
    position = std::clamp(position, 0.0, 1.0);
    if (layout == Layout::Fader) {
        // The position is a share of the maximum's fader travel, not of its amplitude, so it is
        // scaled in fader units before it is turned back into an amplitude.
        const double amplitude =
            reaper::ScaleFromEnvelopeMode(kFaderScaled, FaderPosition(range.max) * position);
        return ClampToRange(amplitude, range.min, range.max);
    }
    if (layout == Layout::Linear)
        return Lerp(range.min, range.max, 0.0, 1.0, position);
    return position > 0.5 ? Lerp(range.centre, range.max, 0.5, 1.0, position)
                          : Lerp(range.min, range.centre, 0.0, 0.5, position);
}

EnvelopeScale::Layout ChooseLaneLayout(EnvelopeType type, bool faderScaled)
{
    using enum EnvelopeScale::Layout;
    // A volume that is not fader-scaled falls through to two halves, with its centre in the middle
    // of the lane.
    if (IsVolumeType(type) && faderScaled)
        return Fader;
    return type == TempoMap || type == Mute ? Linear : TwoHalves;
}

ValueRange GetFullRange(EnvelopeType type)
{
    switch (type) {
    case Volume:
    // Volumes are amplitudes: 1.0 leaves the level as it is, and 16.0 is about +24 dB.
    case VolumePreFx: return {.min = 0.0, .max = 16.0, .centre = 1.0};
    case Pan:
    case PanPreFx:
    case Width:
    case WidthPreFx: return {.min = -1.0, .max = 1.0, .centre = 0.0};
    case Mute: return {.min = 0.0, .max = 1.0, .centre = 0.5};
    case Playrate: return {.min = 0.1, .max = 4.0, .centre = 1.0};
    case Pitch: return {.min = -255.0, .max = 255.0, .centre = 0.0};
    // The centre is the midpoint, (1 + 960) / 2.
    case TempoMap: return {.min = 1.0, .max = 960.0, .centre = 480.5};
    default: return {};
    }
}

ValueRange GetShownRange(EnvelopeType type, const ValueRange& fullRange)
{
    ValueRange range = fullRange;
    if (IsVolumeType(type)) {
        range.max = GetVolumeEnvelopeMax();
        // With a maximum of 1.0, a centre of 1.0 would lie on the top edge and leave the upper
        // half of the lane without values.
        range.centre = range.max == 1.0 ? 0.5 : 1.0;
    } else if (type == Pitch) {
        range.max = GetPitchEnvelopeRange();
        // The lane is symmetric, so the centre of 0 from the full range still holds.
        range.min = -range.max;
    } else if (type == TempoMap) {
        range.min = GetConfigInt("tempoenvmin", 0);
        range.max = GetConfigInt("tempoenvmax", 0);
        range.centre = (range.min + range.max) / 2.0;
    }
    return range;
}

ValueRange GetFxEnvelopeParamRange(TrackEnvelope* envelope)
{
    ValueRange range;
    const std::optional<FxParameter> parameter = FindEnvelopeFxParameter(envelope);
    if (!parameter)
        return range;
    // FindEnvelopeFxParameter numbers the effect within the take if there is one and else within
    // the track, so the range must be asked of the same owner.
    if (MediaItem_Take* take = GetEnvelopeParentTake(envelope)) {
        reaper::TakeFX_GetParamEx(take, parameter->fx, parameter->index, &range.min, &range.max,
                                  &range.centre);
    } else {
        reaper::TrackFX_GetParamEx(FindEnvelopeParentTrack(envelope), parameter->fx,
                                   parameter->index, &range.min, &range.max, &range.centre);
    }
    return range;
}

EnvelopeScale GetEnvelopeScale(TrackEnvelope* envelope)
{
    const EnvelopeType type = GetEnvelopeTypeByName(envelope);
    ValueRange range = FindFullRange(envelope, type);
    // The tempo preferences are applied to the envelope that GetTempoMapEnvelope returns. Another
    // one of that kind keeps the full range.
    if (type != TempoMap || envelope == GetTempoMapEnvelope())
        range = GetShownRange(type, range);
    // Mute is laid out linearly, which ignores the centre, so this moves no position and changes
    // just the centre that callers read.
    if (type == Mute)
        range.centre = range.min;
    const bool faderScaled =
        IsValid(envelope) && reaper::GetEnvelopeScalingMode(envelope) == kFaderScaled;
    return {range, ChooseLaneLayout(type, faderScaled)};
}

double EnvelopeValueToNormalized(TrackEnvelope* envelope, double value)
{
    return GetEnvelopeScale(envelope).ToNormalized(value);
}

double GetEnvelopeMinValue(TrackEnvelope* envelope)
{
    return GetEnvelopeScale(envelope).range.min;
}

double GetEnvelopeMaxValue(TrackEnvelope* envelope)
{
    return GetEnvelopeScale(envelope).range.max;
}

double GetEnvelopeCenterValue(TrackEnvelope* envelope)
{
    return GetEnvelopeScale(envelope).range.centre;
}

// Skips the preferences: a pitch envelope gives -255 here, whatever its lane shows.
double GetEnvelopeDefaultMinValue(TrackEnvelope* envelope)
{
    return FindFullRange(envelope, GetEnvelopeTypeByName(envelope)).min;
}

double GetEnvelopeDefaultMaxValue(TrackEnvelope* envelope)
{
    const EnvelopeType type = GetEnvelopeTypeByName(envelope);
    return IsVolumeType(type) ? GetVolumeEnvelopeMax() : FindFullRange(envelope, type).max;
}

} // namespace orvik
