#pragma once

#include "live_import/import_state.h"

#include <optional>

namespace orvik::live {

/// Nothing for an element that is no track.
std::optional<TrackKind> KindOfTrack(pugi::xml_node element);

/// Adds the track after those built so far, with its mixer and clips, and records it in the state.
/// The master is recorded too, but gets no track.
void ImportTrack(ImportState& state, pugi::xml_node element);

} // namespace orvik::live
