/*
 * Moves the arrange view in time and over its tracks, and finds the track at a given row. Vertical
 * positions are sums of TrackPanelRowsOf from id 0, the master, downwards, so scrolling to a track
 * and looking one up agree on where each track begins.
 */
#include "arrange/view/navigation.h"

#include "core/host/host_windows.h"
#include "core/host/scroll_bars.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/host_state.h"
#include "platform/reaper/properties.h"
#include "project/geometry/time_axis.h"
#include "project/geometry/track_rows.h"
#include "project/tracks/track_visibility.h"

#include <windows.h>

namespace orvik {
namespace {

constexpr int kCursorLeftOnePixel = 40104;
constexpr int kCursorRightOnePixel = 40105;
constexpr int kNudgeSteps = 12;
constexpr double kCursorFraction = 0.1;

/// The host leaves this many rows below a shown master track.
constexpr int kMasterGap = 5;

void Nudge(int command)
{
    for (int i = 0; i < kNudgeSteps; ++i)
        reaper::Main_OnCommand(command, 0);
}

void SendScroll(WPARAM request)
{
    // Sent, not posted, so the view has handled the request when this returns.
    if (HWND arrange = GetArrangeWindow())
        SendMessageW(arrange, WM_VSCROLL, request, 0);
}

} // namespace

void ScrollViewToTime(double time, double margin, double fraction)
{
    const TimeRange view = GetArrangeViewRange();
    const double span = view.end - view.start;
    const double end = (1.0 - fraction) * span + time;
    const double start = time - span * fraction;
    // With a view of 10 seconds, time 50 and both fraction and margin 0.1, the plain range is 49
    // to 59. The start moves to 48, and the end to 60.1, as its margin is taken from the range
    // already widened on the left.
    const double newStart = start - (end - start) * margin;
    const double newEnd = end + (end - newStart) * margin;
    SetArrangeViewRange({newStart, newEnd});
}

void ScrollViewToCursor()
{
    const bool playing = (reaper::GetPlayState() & kPlaying) != 0;
    ScrollViewToTime(playing ? reaper::GetPlayPosition() : reaper::GetCursorPosition(), 0.0,
                     kCursorFraction);
}

void ScrollArrangeToTop()
{
    SendScroll(SB_TOP);
}

void ScrollArrangeToBottom()
{
    SendScroll(SB_BOTTOM);
}

void NudgeCursorLeft()
{
    Nudge(kCursorLeftOnePixel);
}

void NudgeCursorRight()
{
    Nudge(kCursorRightOnePixel);
}

int TrackPanelRowsOf(int trackId)
{
    MediaTrack* track = reaper::CSurf_TrackFromID(trackId, false);
    int rows = GetInt(track, "I_WNDH") + GetSpacerHeightAboveTrack(track);
    // A hidden master has no gap below it, so nothing may be added for it.
    if (trackId == 0 && rows != 0 && IsTrackShownInTcp(track))
        rows += kMasterGap;
    return rows;
}

void ScrollArrangeVertically(int position)
{
    SetWindowScrollPos(GetArrangeWindow(), ScrollBar::Vertical, position);
}

void ScrollArrangeToTrack(HWND__* window, int value, bool isPixel, int offset)
{
    int position = value;
    if (!isPixel) {
        position = offset;
        // Sums the rows above the track: for value 2, those of the master and of track 1. The
        // second test stops at the last track when the value is too large. A pixel position skips
        // all this and ignores the offset.
        for (int id = 0; id < value && id <= reaper::GetNumTracks(); ++id)
            position += TrackPanelRowsOf(id);
    }
    SetWindowScrollPos(window, ScrollBar::Vertical, position);
}

TrackAtY TrackAtArrangeY(int y)
{
    // Rows are counted from the top of the visible area, so the content begins above it by the
    // scroll position. Scrolled by 100 with no master shown, a first track of 150 rows spans -100
    // to 50, and y 20 lies 120 rows into it.
    int top = -GetArrangeScrollPosition(ScrollBar::Vertical);
    for (int id = 0; id <= reaper::GetNumTracks(); ++id) {
        const int bottom = top + TrackPanelRowsOf(id);
        // Tracks of no height are passed over here, as their bottom equals the top already found
        // to be at or above y.
        if (bottom > y) {
            return {.track = reaper::CSurf_TrackFromID(id, false),
                    .offsetInTrack = y - top,
                    .top = top,
                    .bottom = bottom};
        }
        top = bottom;
    }
    // Below the last track both edges are the end of the content, and the track stays null.
    return {.top = top, .bottom = top};
}

void SetHorizontalZoom(double pixelsPerSecond)
{
    constexpr int kForceSet = 1;
    constexpr int kDefaultCentre = -1;
    reaper::adjustZoom(pixelsPerSecond, kForceSet, false, kDefaultCentre);
}

} // namespace orvik
