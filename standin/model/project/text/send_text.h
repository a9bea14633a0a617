#pragma once

#include "model/project/track.h"

namespace standin {

/// An "AUXRECV" or "HWOUT" line with the envelope blocks that follow it.
struct SendPart {
    const Chunk* line = nullptr;
    std::vector<const Chunk*> envelopes{};
};

void AppendSends(Lines& lines, const std::vector<std::unique_ptr<Send>>& sends);

/// Replaces the track's receives and hardware outputs. A receive from no other track is dropped.
void ReadSends(Track& track, const std::vector<SendPart>& parts);

} // namespace standin
