/*
 * Toggles the arrange view between its saved state and a zoom onto whatever the mouse context
 * names. The first toggle fills the project's ArrangeState and then zooms; the next one writes
 * that state back and records the result in the zoom history. Envelopes are saved as flat lists
 * over all tracks, so capture and restore must walk them through the same helper, in the same
 * order.
 */
#include "arrange/view/smart_zoom.h"

#include "arrange/view/navigation.h"
#include "arrange/view/zoom_history.h"
#include "arrange/view/zoom_to_content.h"
#include "core/host/host_windows.h"
#include "core/host/scroll_bars.h"
#include "core/project_store.h"
#include "platform/reaper/edit_scopes.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"
#include "project/envelopes/envelope_model.h"
#include "project/geometry/vertical_zoom.h"

namespace orvik {
namespace {

/// What `GetCursorContext` names.
enum CursorContext : int { kTrackPanelContext = 0, kItemsContext = 1, kEnvelopesContext = 2 };

constexpr int kLeastCaptureModeWithoutVertical = 3;

OrvikSetProj<ArrangeState> g_ArrangeStates;

template <typename Visit>
void ForEachTrackEnvelope(Visit&& visit)
{
    // Inclusive of the count, because identifier 0 is the master and the tracks run from 1 to the
    // count.
    for (int id = 0; id <= reaper::GetNumTracks(); ++id) {
        MediaTrack* track = reaper::CSurf_TrackFromID(id, false);
        for (int i = 0; i < reaper::CountTrackEnvelopes(track); ++i) {
            EnvelopeModel model{reaper::GetTrackEnvelope(track, i)};
            visit(model);
        }
    }
}

void ZoomOntoMouseContext()
{
    switch (reaper::GetCursorContext()) {
    case kTrackPanelContext: ZoomToSelectedTracks(TrackZoomMode::Fit); break;
    case kItemsContext:
    case kEnvelopesContext:
        // Width first, then height; each of the two calls records its own zoom.
        ZoomToRazorOrSelectedItems();
        FitRazorTracksVertically();
        break;
    default: break;
    }
}

void Toggle(bool captureVertical)
{
    ArrangeState& state = g_ArrangeStates.Get();
    if (g_SmartZoomActive) {
        state.Restore();
        g_SmartZoomActive = false;
        return;
    }
    g_SmartZoomActive = true;
    // Has to come before the zoom, which clears the height overrides that are saved here.
    state.Capture(true, captureVertical);
    ZoomOntoMouseContext();
}

} // namespace

void ArrangeState::Capture(bool horizontal, bool vertical)
{
    if (!GetArrangeWindow())
        return;
    hasHorizontal = horizontal;
    hasVertical = vertical;
    if (horizontal) {
        hzoom = reaper::GetHZoomLevel();
        hscroll = GetArrangeScrollPosition(ScrollBar::Horizontal);
    }
    if (!vertical)
        return;
    vzoom = GetVZoom2();
    const int count = reaper::GetNumTracks();
    // One slot more than there are tracks, for the master: 3 tracks give slots 0 to 3.
    heightOverrides.assign(count + 1, 0);
    visibility.assign(count + 1, 0);
    envelopeLaneHeights.clear();
    envelopeVisible.clear();
    for (int id = 0; id <= count; ++id) {
        MediaTrack* track = reaper::CSurf_TrackFromID(id, false);
        heightOverrides[id] = GetInt(track, "I_HEIGHTOVERRIDE");
        visibility[id] = GetTrackVisibilityFlags(track);
    }
    ForEachTrackEnvelope([&](EnvelopeModel& model) {
        envelopeLaneHeights.push_back(model.GetLaneHeight());
        envelopeVisible.push_back(model.IsVisible() ? 1 : 0);
    });
    vscroll = GetArrangeScrollPosition(ScrollBar::Vertical);
}

void ArrangeState::Restore()
{
    HWND arrange = GetArrangeWindow();
    if (!arrange || (!hasHorizontal && !hasVertical))
        return;
    const RefreshHold hold;
    if (hasHorizontal)
        SetHorizontalZoom(hzoom);
    if (hasVertical) {
        SetVZoom3(vzoom);
        for (int id = 0; id <= reaper::GetNumTracks(); ++id) {
            MediaTrack* track = reaper::CSurf_TrackFromID(id, false);
            // A track beyond the saved count has no entry: it keeps its visibility and loses its
            // height override.
            const bool saved = id < static_cast<int>(heightOverrides.size());
            if (saved)
                SetTrackVisibilityFlags(track, visibility[id]);
            SetNumber(track, "I_HEIGHTOVERRIDE", saved ? heightOverrides[id] : 0);
        }
        // Counts envelopes across all tracks, matching the order in which they were pushed at
        // capture. Those past the saved ones fall back to a lane height of 0.
        std::size_t k = 0;
        ForEachTrackEnvelope([&](EnvelopeModel& model) {
            if (k < envelopeLaneHeights.size()) {
                model.SetVisible(envelopeVisible[k] != 0);
                model.SetLaneHeight(envelopeLaneHeights[k]);
                ++k;
            } else {
                model.SetLaneHeight(0);
            }
            model.Commit();
        });
        reaper::TrackList_AdjustWindows(false);
        reaper::UpdateTimeline();
        // The saved position was taken with the saved heights, so the layout is renewed before
        // scrolling to it.
        ScrollArrangeVertically(vscroll);
    }
    // Pixels divided by pixels per second give the time at the left edge: 500 at a zoom of 100 is
    // 5 seconds. The test keeps a zero zoom out of the division.
    if (hasHorizontal && hzoom > 0.0)
        ScrollViewToTime(hscroll / hzoom, 0.0, 0.0);
    RecordZoomHistory();
}

void ToggleSmartZoom()
{
    Toggle(true);
}

void ToggleSmartZoomWithOptions(int captureMode, int, int)
{
    // The mode limits only what is saved; the zoom that follows is the same for every mode.
    Toggle(captureMode < kLeastCaptureModeWithoutVertical);
}

} // namespace orvik
