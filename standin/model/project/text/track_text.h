#pragma once

#include "model/project/member.h"
#include "model/project/track.h"

namespace standin {

/// A track's colour as its "PEAKCOL" line has it.
[[nodiscard]] Computed<Track> PeakColor();

[[nodiscard]] Chunk WriteTrack(const Track& track);

/// Replaces the track's state, without telling the observer. Items, takes and envelopes keep their
/// handles where they can; whatever has no identity line gets a new identity.
void ReadTrack(Track& track, const Chunk& block);

} // namespace standin
