/*
 * Models the arrange view's functions: reading and setting the visible time, zooming, finding what
 * lies at a screen point, and redrawing. Time and zoom live in the host's layout, which these
 * functions read and change, while hit tests are worked out afresh on each call. Redraws end in
 * UpdateArrange, which only invalidates the display.
 */
#include "api/binding.h"
#include "model/host.h"
#include "model/layout/hit_test.h"
#include "model/layout/lanes.h"
#include "model/project/tokens.h"
#include "model/rules.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

constexpr double kZoomStepFactor = 1.2;

/// A span of screen x from 0 to 0 stands for the whole view.
void GetSet_ArrangeView2(ReaProject* project, bool set, int firstX, int lastX, double* start,
                         double* end)
{
    Host& host = Host::Current();
    // The project is resolved only to check it; the view that is read or changed is the host's one
    // layout.
    if (!host.Projects().ResolveTab(project) || !start || !end)
        return;

    const Rect window = host.GetDisplay().ArrangeBounds();
    const bool isWhole = firstX == 0 && lastX == 0;
    const int left = isWhole ? 0 : firstX - window.x;
    const int right = isWhole ? window.width : lastX - window.x;
    if (!set) {
        *start = host.layout.TimeAt(left);
        *end = host.layout.TimeAt(right);
    } else if (right > left) {
        // The caller gives the times at two x positions, and the view is extended from them to
        // both window edges. With a window at x 100 and 800 wide, 10 to 20 s for x 300 to 500
        // means pixels 200 to 400 at 0.05 s each, so the view becomes 0 to 40 s. A span without
        // width never gets here, which also rules out dividing by zero.
        const double secondsPerPixel = (*end - *start) / (right - left);
        host.layout.ShowTime(*start - left * secondsPerPixel,
                             *end + (window.width - right) * secondsPerPixel);
    }
}

double GetHZoomLevel()
{
    return Host::Current().layout.PixelsPerSecond();
}

/// A guess: zooming centres on the edit cursor while that is in view, else on the view's middle.
void adjustZoom(double amount, int absolute, bool /*update*/, int /*centerMode*/)
{
    Host& host = Host::Current();
    const TimeRange view = host.layout.VisibleTime();
    const double cursor = host.ActiveProject().editCursor;
    const double anchor =
        cursor >= view.start && cursor <= view.end ? cursor : (view.start + view.end) / 2;
    // With `absolute` the amount is itself the pixels per second. Otherwise it counts steps of
    // factor 1.2: 2 steps from 100 give 144, and a negative amount zooms out.
    host.layout.Zoom(absolute ? amount : GetHZoomLevel() * std::pow(kZoomStepFactor, amount),
                     anchor);
}

MediaTrack* GetTrackFromPoint(int x, int y, int* isEnvelopeLane)
{
    const Hit hit = HitTest(Host::Current(), {x, y});
    SetOutput(isEnvelopeLane, hit.envelope ? 1 : 0);
    return HandleOf(hit.track);
}

MediaTrack* GetThingFromPoint(int x, int y, char* thing, int size)
{
    const Hit hit = HitTest(Host::Current(), {x, y});
    CopyToBuffer(hit.thing, thing, size);
    return HandleOf(hit.track);
}

MediaItem* GetItemFromPoint(int x, int y, bool allowLocked, MediaItem_Take** take)
{
    Host& host = Host::Current();
    const Item* item = ItemAt(host, {x, y}, allowLocked);
    // The take depends on the point as well as the item, and is reported as null when no item was
    // hit.
    SetOutput(take, item ? HandleOf(TakeAt(host, *item, {x, y})) : nullptr);
    return HandleOf(item);
}

bool IsTrackVisible(MediaTrack* handle, bool inMixer)
{
    // A handle that doesn't resolve counts as not visible. The mixer has a flag on the track,
    // while visibility in the panel is worked out from the host's state.
    const Track* track = Resolve(handle);
    return track && (inMixer ? track->shownInMixer : IsShownInPanel(Host::Current(), *track));
}

void UpdateArrange()
{
    Host::Current().GetDisplay().Invalidate();
}

void UpdateTimeline()
{
    UpdateArrange();
}

/// The whole-numbered vertical zoom follows the exact one here.
void TrackList_AdjustWindows(bool /*isMinor*/)
{
    Host& host = Host::Current();
    ConfigBlock& settings = host.Projects().Active().settings;
    settings.Set("vzoom2", ToInteger(settings.Get<float>("vzoom3")));
    UpdateArrange();
}

void PreventUIRefresh(int change)
{
    int& holds = Host::Current().refreshHolds;
    // Raises and lowers are summed. Lowering below 0 is reported and then held at 0, so one call
    // too many doesn't upset the pairs that follow. Whenever the sum is 0 after a call, the view
    // is redrawn.
    if (holds + change < 0)
        BreakRule("PreventUIRefresh was lowered more often than it was raised");
    holds = std::max(holds + change, 0);
    if (holds == 0)
        UpdateArrange();
}

const ApiBindings kBindings{
    STANDIN_API(GetSet_ArrangeView2), STANDIN_API(GetHZoomLevel),
    STANDIN_API(adjustZoom),          STANDIN_API(GetTrackFromPoint),
    STANDIN_API(GetThingFromPoint),   STANDIN_API(GetItemFromPoint),
    STANDIN_API(IsTrackVisible),      STANDIN_API(UpdateArrange),
    STANDIN_API(UpdateTimeline),      STANDIN_API(TrackList_AdjustWindows),
    STANDIN_API(PreventUIRefresh),
};

} // namespace
} // namespace standin
