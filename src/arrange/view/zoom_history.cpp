/*
 * Keeps a list of zoom states for each project and the position of the current one in it.
 * Recording captures the present zoom into a spare state, compares it with the current entry and
 * puts it in front only when it differs. Either way the current entry then takes the scroll anchor
 * anew, so it holds the latest place seen at that zoom.
 */
#include "arrange/view/zoom_history.h"

#include "arrange/view/navigation.h"
#include "core/host/host_windows.h"
#include "core/host/scroll_bars.h"
#include "core/project_store.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"
#include "project/geometry/vertical_zoom.h"

namespace orvik {
namespace {

struct History {
    std::vector<std::unique_ptr<ZoomState>> entries;
    std::size_t position = 0;
};

OrvikSetProj<History> g_ZoomHistories;

/// A capture that equalled the newest entry, kept for the next.
std::unique_ptr<ZoomState> g_PendingZoomState;

} // namespace

void ZoomState::Capture()
{
    const int count = reaper::GetNumTracks();
    heights.resize(count + 1);
    for (int id = 0; id <= count; ++id)
        heights[id] = GetInt(reaper::CSurf_TrackFromID(id, false), "I_HEIGHTOVERRIDE");
    hzoom = reaper::GetHZoomLevel();
    vzoom = GetVZoom2();
}

void ZoomState::CaptureScrollAnchor()
{
    if (!GetArrangeWindow())
        return;
    // The top of the track at hand, relative to the view. Scrolled by 100 with rows of 60 and 80,
    // it goes from -100 to -40; the second track then reaches 40 below the edge and becomes the
    // anchor, with an offset of 40.
    int y = -GetArrangeScrollPosition(ScrollBar::Vertical);
    anchorTrack = nullptr;
    for (int id = 0; id <= reaper::GetNumTracks(); ++id) {
        const int rows = TrackPanelRowsOf(id);
        if (rows + y > 0) {
            anchorTrack = reaper::CSurf_TrackFromID(id, false);
            anchorOffset = -y;
            break;
        }
        y += rows;
    }
    hscroll = GetArrangeScrollPosition(ScrollBar::Horizontal);
}

bool ZoomState::HasSameZoom(const ZoomState& other) const
{
    // Exact equality, including the number of tracks: adding a track makes a new state.
    return hzoom == other.hzoom && vzoom == other.vzoom && heights == other.heights;
}

void RecordZoomHistory()
{
    History& history = g_ZoomHistories.Get();
    if (history.entries.empty())
        history.position = 0;
    if (!g_PendingZoomState)
        g_PendingZoomState = std::make_unique<ZoomState>();
    g_PendingZoomState->Capture();

    const bool unchanged = !history.entries.empty() &&
                           history.entries[history.position]->HasSameZoom(*g_PendingZoomState);
    if (!unchanged) {
        // A zoom after going back in the history drops the states that were ahead.
        history.entries.erase(history.entries.begin(),
                              history.entries.begin() +
                                  static_cast<std::ptrdiff_t>(history.position));
        // At position 2 of 5 entries, the first two are gone and the new one goes before the other
        // three.
        history.position = 0;
        if (history.entries.size() == kZoomHistoryLength)
            history.entries.pop_back();
        // Moving leaves the spare null, so the next call makes another.
        history.entries.insert(history.entries.begin(), std::move(g_PendingZoomState));
    }
    if (!history.entries.empty())
        history.entries[history.position]->CaptureScrollAnchor();
}

const std::vector<std::unique_ptr<ZoomState>>& ZoomHistory()
{
    return g_ZoomHistories.Get().entries;
}

} // namespace orvik
