#pragma once

#include "core/actions.h"

// Developers' aids that no command runs. They report on the host's console.

namespace orvik {

/// Prints the action's cycle state, then moves it on through 0, 1 and 2.
void CycleStateTestAction(action_entry& action);

/// Sets the pitch of each selected item's active take from the last controller value: 0 is -12
/// semitones and 127 is +12.
void PitchFromValueTestAction(action_entry& action);

/// Prints the handle and name of each of the first eleven tracks, and stops with a complaint at a
/// track that the host does not give or at a twelfth.
void TrackNameSanityTest();

} // namespace orvik
