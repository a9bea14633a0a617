#pragma once

#include "project/envelopes/envelope_type.h"

#include <optional>

// From an envelope back to what it belongs to. None of these walks the project, and an envelope
// that is null or gone belongs to nothing.

namespace orvik {

MediaItem_Take* GetEnvelopeParentTake(TrackEnvelope* envelope);
bool IsTakeEnvelope(TrackEnvelope* envelope);

/// Null for a take envelope.
MediaTrack* FindEnvelopeParentTrack(TrackEnvelope* envelope);

/// The take's track for a take envelope.
MediaTrack* FindEnvelopeOwnerTrack(TrackEnvelope* envelope);

/// Among the envelopes of `track`, by default those of its own.
std::optional<int> GetTrackEnvelopeIndex(TrackEnvelope* envelope, MediaTrack* track = nullptr);

struct TakeOfEnvelope {
    MediaItem_Take* take = nullptr;
    EnvelopeType kind = EnvelopeType::Unknown;
};

TakeOfEnvelope FindTakeOfEnvelope(TrackEnvelope* envelope);

/// The take's volume, pan, mute or pitch envelope, if it has that one.
TrackEnvelope* FindTakeEnvelope(MediaItem_Take* take, EnvelopeType kind);

struct FxParameter {
    int fx = 0;
    int index = 0;
};

/// The parameter that the envelope automates, in the effects of its take or else of its track.
std::optional<FxParameter> FindEnvelopeFxParameter(TrackEnvelope* envelope);

/// The send or hardware output of `track` that the envelope belongs to. The track's hardware
/// outputs are counted first, then its sends.
std::optional<int> FindEnvelopeSendIndex(TrackEnvelope* envelope, EnvelopeType kind,
                                         MediaTrack* track);

/// The track whose state chunk holds the envelope's block: a send's lies in the receiving track's,
/// beside its receive. Null for a take envelope.
MediaTrack* FindEnvelopeChunkTrack(TrackEnvelope* envelope);

TrackEnvelope* GetTempoMapEnvelope();

/// False for the master track.
bool IsTrackInCurrentProject(MediaTrack* track);

} // namespace orvik
