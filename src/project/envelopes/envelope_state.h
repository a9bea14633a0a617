#pragma once

#include "platform/reaper/types.h"

#include <string>
#include <string_view>
#include <vector>

// An envelope's state chunk, to and from the host. These go past the chunk cache and keep every
// identity line: a track that is rewritten for one envelope's sake must stay the same track.

namespace orvik {

/// Empty for an envelope that is null or gone.
std::string ReadEnvelopeState(TrackEnvelope* envelope);
void WriteEnvelopeState(TrackEnvelope* envelope, const std::string& chunk);

struct EnvelopeVisFlags {
    bool visible = false;
    bool inLane = false;
};

/// Copies only the beginning of the chunk, however many points follow.
EnvelopeVisFlags GetEnvelopeVisFlags(TrackEnvelope* envelope);

std::vector<int> GetSelectedPointIndicesFromChunk(TrackEnvelope* envelope);

/// Cuts the envelope out of the chunk of the track that holds it, which for a send's is the
/// receiving track. False, with nothing written, when it is not there or belongs to a take.
bool RemoveEnvelopeFromTrack(TrackEnvelope* envelope);

/// Makes the host rebuild its tempo map, which it does not do when the tempo envelope is written.
void RefreshTempoMap();

} // namespace orvik
