#pragma once

#include "live_import/import_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvik::live {

struct HelperScript;

/// The track whose devices are being translated, as the translators see it.
struct DeviceTarget {
    ImportState& state;
    MediaTrack* track;
    const TrackAutomation& automation;
};

/// An effect that was added.
struct PlacedEffect {
    /// How to address it from now on.
    int fx = 0;
    /// What the host answered when it was added, for the log.
    int added = 0;
};

/// Adds the effect at the next place of the container path. When the host refuses it, the place
/// is given back, so that the next effect does not leave a gap.
std::optional<PlacedEffect> PlaceEffect(const DeviceTarget& target, std::string_view name);

/// The same for one of our scripts, which is written and made known to the host if it is not
/// known yet.
std::optional<PlacedEffect> PlaceHelperEffect(const DeviceTarget& target,
                                              const HelperScript& script);

/// The host's name of the effect; empty when it has none.
std::string EffectName(MediaTrack* track, int fx);

/// The number of the effects added so far, in all imports since the library was loaded.
int FxNumber();
void CountAddedEffect();

/// Whether the effect sits in the track's own chain, where the host's answers are its indices.
bool IsAtTopLevel(const ImportState& state);

void AdvanceContainerPath(ImportState& state);
void StepContainerPathBack(ImportState& state);

} // namespace orvik::live
