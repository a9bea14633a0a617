#pragma once

#include "project/envelopes/envelope_model.h"

#include <optional>
#include <vector>

// At most one envelope of a track or a take lies over its media at a time. Every envelope that is
// found shown gets the mark "P_EXT:mZ", and the two envelope toggle actions hide and show exactly
// the marked ones. Interface thread only.

namespace orvik {

inline constexpr const char* kTrackEnvelopesToggleId = "ORVIK_TR_ENV_TOGGLE";
inline constexpr const char* kTakeEnvelopesToggleId = "ORVIK_TK_ENV_TOGGLE";

bool IsEnvelopeMarked(TrackEnvelope* envelope);
void SetEnvelopeMark(TrackEnvelope* envelope, bool marked);

/// Whether the envelope's toggle action, of track or of take envelopes, is on.
bool IsEnvelopeToggleOn(TrackEnvelope* envelope);

/// A ghost that never got a second point. One that holds automation items is no ghost.
bool IsDisposableEnvelope(const EnvelopeModel& model);

/// Hides the envelope, committing with `stays` only when that changes it, or removes it from its
/// track when it is disposable. True when it was removed.
bool HideOrRemoveEnvelope(EnvelopeModel& model, CommitMode stays);

/// Marks `keep` and hides the others. A disposable one goes from its track; the others lose their
/// mark while their toggle action is on, and keep it for the action to show them again otherwise.
void ShowOnlyEnvelope(TrackEnvelope* keep, const std::vector<TrackEnvelope*>& others);

/// For a track or for a take, the other being null. Marks and registers what is shown, gives a
/// shown ghost with two points life, and hides all but one of those over the media. Whether an
/// envelope is shown; nothing when the owner has no envelopes.
std::optional<bool> EnforceOneVisibleEnvelope(MediaTrack* track, MediaItem_Take* take);

/// After `keep`, a volume or pan envelope, has been made visible.
void ShowOnlyEnvelopeOnTrack(MediaTrack* track, TrackEnvelope* keep);

} // namespace orvik
