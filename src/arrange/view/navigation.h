#pragma once

#include "platform/reaper/types.h"

#include <optional>

// Moving about the arrange view. Interface thread only.

namespace orvik {

/// Scrolls so that `time` lands at `fraction` of the view's width, and widens the view by
/// `margin` of its span on each side.
void ScrollViewToTime(double time, double margin, double fraction);

/// To the play position while playing, else to the edit cursor: at a tenth of the width.
void ScrollViewToCursor();

void ScrollArrangeToTop();
void ScrollArrangeToBottom();

/// By the host's one-pixel nudge, twelve times.
void NudgeCursorLeft();
void NudgeCursorRight();

/// Scrolls vertically to a position in pixels, or to a track's top and an offset.
void ScrollArrangeToTrack(HWND__* window, int value, bool isPixel, int offset);

struct TrackAtY {
    /// Null below the last track.
    MediaTrack* track = nullptr;
    int offsetInTrack = 0;
    int top = 0;
    int bottom = 0;
};

/// The track that a row of the arrange view's client area falls in, spacers counted.
TrackAtY TrackAtArrangeY(int y);

/// The height that the track panel gives a track, with the spacer above it and, for the master,
/// the gap below it.
int TrackPanelRowsOf(int trackId);

/// The arrange view follows at once.
void ScrollArrangeVertically(int position);

/// Exactly that zoom, centred wherever the host would centre it.
void SetHorizontalZoom(double pixelsPerSecond);

} // namespace orvik
