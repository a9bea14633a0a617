#pragma once

#include "platform/reaper/types.h"

#include <optional>
#include <string>
#include <string_view>

// Edits of a track's own effect chain. They go through its state chunk, so they are refused, with
// false, while the host records.

namespace orvik {

/// Removes an effect (`what` 0) or moves it up (-1) or down (1) and selects it. A negative `fxId`
/// means the selected effect. Every object on the track keeps its identity.
bool Orvik_MoveDeleteFX(MediaTrack* track, int fxId, int what);

/// Shows the effect when the chain's window is open, and otherwise marks it as the selected one.
bool ShowOrSelectTrackFx(MediaTrack* track, int fxIndex);

/// The whole "<FXCHAIN" block.
std::optional<std::string> GetTrackFxChainChunk(MediaTrack* track);

/// Takes such a block, or nothing to clear the chain; any other text is refused. Like every chunk
/// write it renews the identities on the track unless a `KeepObjectIds` scope is open.
bool SetTrackFxChainChunk(MediaTrack* track, std::optional<std::string_view> block);

} // namespace orvik
