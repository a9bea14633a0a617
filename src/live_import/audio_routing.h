#pragma once

#include "live_import/import_state.h"

#include <optional>

namespace orvik::live {

/// Where another track's audio is taken from.
struct TrackTap {
    std::string_view liveTrackId;
    /// Live's name for the point in that track's signal path.
    std::string_view point;
    SendMode mode = SendMode::PostFader;
};

/// Reads an input target such as "AudioIn/Track.12/PostFxOut". The id is a view into `target`.
std::optional<TrackTap> ParseTrackTap(std::string_view target);

/// Turns inputs from other tracks into sends, and checks that a folder carries each output to a
/// group. Run it once the groups are nested.
void ApplyAudioRouting(ImportState& state);

} // namespace orvik::live
