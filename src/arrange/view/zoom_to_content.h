#pragma once

#include "platform/reaper/types.h"

// Zooming onto what the user works on. Each zoom is recorded in the zoom history. Interface thread
// only.

namespace orvik {

/// Bits of a track's visibility.
enum TrackVisibility : int { kShownInMixer = 1, kShownInTrackPanel = 2 };

int GetTrackVisibilityFlags(MediaTrack* track);
void SetTrackVisibilityFlags(MediaTrack* track, int flags);

/// Fits the tracks with the identifiers from `firstId` on into the view's height, and scrolls the
/// first to the top.
void FitTracksVertically(int firstId, int count);

enum class TrackZoomMode { Fit = 0, FitAlso = 1, FitAndHideOthers = 2 };

void ZoomToSelectedTracks(TrackZoomMode mode);
void FitRazorTracksVertically();

/// The razor areas, or else the selected items, fill the view's width.
void ZoomToRazorOrSelectedItems();

} // namespace orvik
