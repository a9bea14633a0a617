#pragma once

#include "live_import/import_state.h"

#include <span>

namespace orvik::live {

/// No such effect or parameter. To `TrackFX_AddByName` it means "add at the end", so test for it.
constexpr int kNoIndex = -1;

/// Where to add an effect. `path` holds positions counted from 1, from the track's own chain
/// inward through containers. Inside a container the result also addresses the added effect; in the
/// track's own chain it is only a place, and the index is what the adding returns.
int ContainerFxIndex(MediaTrack* track, std::span<const int> path);

/// The host adds these two to every plug-in's parameters, near the end. One that has another name
/// is logged, and returned all the same.
int FindBypassParam(ImportState& state, MediaTrack* track, int fx);
int FindWetParam(ImportState& state, MediaTrack* track, int fx);

/// Whether `parameter` stands where the host keeps the bypass, whatever its name.
bool IsBypassParam(MediaTrack* track, int fx, int parameter);

/// The first parameter of exactly that name. A miss is logged.
int FindFxParamByName(ImportState& state, MediaTrack* track, int fx, std::string_view name);

} // namespace orvik::live
