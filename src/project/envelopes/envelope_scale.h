#pragma once

#include "project/envelopes/envelope_type.h"

namespace orvik {

struct ValueRange {
    double min = 0.0;
    double max = 0.0;
    double centre = 0.0;
};

/// The host's scaling modes: how it stores the values of an envelope's points.
enum ScalingMode : int { kUnscaled = 0, kFaderScaled = 1 };

/// How values lie in an envelope's lane, from 0 at its bottom to 1 at its top. Both directions
/// clamp. Make one and keep it for a whole loop: finding the range takes several host calls.
struct EnvelopeScale {
    enum class Layout {
        /// The centre is in the middle, and each half is linear.
        TwoHalves,
        Linear,
        /// Like the travel of a volume fader.
        Fader,
    };

    ValueRange range;
    Layout layout = Layout::TwoHalves;

    double ToNormalized(double value) const;
    double ToValue(double position) const;
};

EnvelopeScale::Layout ChooseLaneLayout(EnvelopeType type, bool faderScaled);

/// All that the host accepts for a kind, however much of it a lane shows. Zeros for an effect
/// parameter, whose range is its own.
ValueRange GetFullRange(EnvelopeType type);

/// What a lane shows of `fullRange` under the user's preferences.
ValueRange GetShownRange(EnvelopeType type, const ValueRange& fullRange);

/// Zeros for an envelope of anything but an effect parameter.
ValueRange GetFxEnvelopeParamRange(TrackEnvelope* envelope);

// These know an envelope's kind by its name, and so do not read its state chunk.

EnvelopeScale GetEnvelopeScale(TrackEnvelope* envelope);
double EnvelopeValueToNormalized(TrackEnvelope* envelope, double value);

/// The range that the lane shows.
double GetEnvelopeMinValue(TrackEnvelope* envelope);
double GetEnvelopeMaxValue(TrackEnvelope* envelope);
double GetEnvelopeCenterValue(TrackEnvelope* envelope);

/// The full range, except that a volume ends where its lane does.
double GetEnvelopeDefaultMinValue(TrackEnvelope* envelope);
double GetEnvelopeDefaultMaxValue(TrackEnvelope* envelope);

} // namespace orvik
