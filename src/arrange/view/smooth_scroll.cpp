/*
 * Spreads scroll requests over timer ticks along an S-shaped curve. The queue functions add to a
 * direction's entry; each tick drops the older of two opposing requests, then has SmoothScrollStep
 * plan positions and apply the next few to the scroll bar. The two directions of an axis share one
 * plan, and both axes share the last applied position, so a change of axis or direction has to
 * reset what the former movement left behind.
 */
#include "arrange/view/smooth_scroll.h"

#include "core/host/host_windows.h"
#include "core/host/scroll_bars.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/host_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace orvik {
namespace {

constexpr int kSmoothScrollResolution = 15;
constexpr int kSmoothScrollFrames = 60;
constexpr double kSmoothScrollHFactor = 0.05;
constexpr double kSmoothScrollVFactor = 0.1;

/// At most 97 asks for left or down, as the host's action values run from 0 to 127.
constexpr int kLastLowValue = 97;

struct Direction {
    std::string_view name;
    bool vertical;
    int sign;
};

constexpr Direction kRight{"scrollRight", false, +1};
constexpr Direction kLeft{"scrollLeft", false, -1};
constexpr Direction kUp{"scrollUp", true, +1};
constexpr Direction kDown{"scrollDown", true, -1};
constexpr std::array kDirections{kDown, kLeft, kRight, kUp};

/// Slow, then steep, then slow: from 0 to 1 over the ticks of one request.
struct EasingCurve {
    // With the present constants: 15 ticks, a stride of 1, 15 points, and 16 values, since both
    // ends are stored.
    int ticks = 0;
    int stride = 0;
    int points = 0;
    std::vector<double> values;

    EasingCurve()
    {
        const int resolution = std::max(1, kSmoothScrollResolution);
        const int frames = std::max(1, std::min(kSmoothScrollFrames, resolution));
        ticks = frames;
        stride = static_cast<int>(std::floor(static_cast<double>(resolution) / frames + 0.5));
        points = frames * stride;
        constexpr double kBend = -0.73;
        for (int i = 0; i <= points; ++i) {
            // Runs from exactly 0 at the first point to 1 at the last, fast at first. The bend
            // below then works on it stretched to -1..1 and keeps both ends in place.
            const double t = (std::exp(-2.4 * i / points) - 1.0) / (std::exp(-2.4) - 1.0);
            const double x = 2.0 * t - 1.0;
            const double y = (x - kBend * x) / (kBend - 2.0 * kBend * std::abs(x) + 1.0);
            values.push_back((y + 1.0) / 2.0);
        }
    }
};

const EasingCurve& Curve()
{
    static const EasingCurve curve;
    return curve;
}

ScrollState& Entry(ScrollStates& states, const Direction& direction)
{
    // Makes an empty entry on first use. References into a map stay valid when others are added,
    // so callers may hold two entries at once.
    return states.directions[std::string{direction.name}];
}

/// Without a target the request keeps the one it had.
void Queue(ScrollStates& states, const Direction& direction, std::optional<int> target = {})
{
    ScrollState& state = Entry(states, direction);
    // Events add up: three of them before the next tick make one movement three times as long.
    state.requested += 1.0;
    state.lastEventTime = NowSeconds();
    state.pending = true;
    if (target)
        state.target = *target;
}

const Direction& ByValue(int value, const Direction& low, const Direction& high)
{
    // 97 still picks the low direction, 98 the high one.
    return value <= kLastLowValue ? low : high;
}

/// Of two opposing requests only the newer goes on; on a tie, `dropOnTie` goes.
void DropOlderOf(ScrollStates& states, const Direction& dropOnTie, const Direction& other)
{
    ScrollState& a = Entry(states, dropOnTie);
    ScrollState& b = Entry(states, other);
    if (a.requested <= 0.0 || b.requested <= 0.0)
        return;
    // Clearing the whole entry also drops its progress, so a later request in that direction
    // begins afresh.
    if (a.lastEventTime <= b.lastEventTime)
        a = {};
    else
        b = {};
}

HWND MidiEditorView()
{
    HWND__* editor = reaper::MIDIEditor_GetActive();
    return editor ? GetDlgItem(editor, kMidiNoteViewId) : nullptr;
}

bool IsMidiEditorView(HWND window)
{
    return window && window == MidiEditorView();
}

void Apply(HWND window, bool vertical, int position)
{
    const ScrollBar bar = vertical ? ScrollBar::Vertical : ScrollBar::Horizontal;
    // The MIDI editor takes a position of 0 for the end of its range.
    if ((IsMidiEditorView(window) && position >= 1) || window == GetArrangeWindow())
        SetWindowScrollPos(window, bar, position);
}

} // namespace

void QueueArrangeHScroll(int value)
{
    Queue(g_ArrangeScrollStates, ByValue(value, kLeft, kRight));
}

void QueueArrangeVScroll(int value)
{
    Queue(g_ArrangeScrollStates, ByValue(value, kDown, kUp));
}

void QueueMidiEditorHScroll(int value)
{
    Queue(g_MidiEditorScrollStates, ByValue(value, kLeft, kRight), kMidiEditorScrollTarget);
}

void QueueMidiEditorVScroll(int value)
{
    Queue(g_MidiEditorScrollStates, ByValue(value, kDown, kUp), kMidiEditorScrollTarget);
}

void QueueTrackPanelVScroll(int value, bool actionSense)
{
    const Direction& direction =
        actionSense ? ByValue(value, kDown, kUp) : ByValue(value, kUp, kDown);
    // Without the action sense the two directions are swapped, so a value of 97 or less scrolls
    // up.
    Queue(g_ArrangeScrollStates, direction, kArrangeScrollTarget);
}

void QueueTrackPanelHScroll(int value)
{
    Queue(g_ArrangeScrollStates, ByValue(value, kLeft, kRight), kArrangeScrollTarget);
}

double SmoothScrollStep(const char* axis, int direction, double progress, double requested,
                        bool pending, HWND window, ScrollStates& states)
{
    const std::string_view axisName = axis ? axis : "";
    const bool vertical = axisName == "v";
    // The other axis loses its requests and its plan. When both axes are queued in one tick, the
    // one that differs from the last axis therefore goes on. The last position belonged to the
    // other bar and must not bend the new plan.
    if (vertical != states.lastAxisVertical) {
        for (const Direction& other : kDirections) {
            if (other.vertical != vertical)
                Entry(states, other) = {};
        }
        (vertical ? states.horizontalPlan : states.verticalPlan).clear();
        states.lastPosition = -1;
    }
    states.lastAxisVertical = vertical;

    // A null or unknown axis has counted as horizontal up to here; it moves nothing and consumes
    // nothing.
    if (axisName != "h" && axisName != "v")
        return 0.0;
    const EasingCurve& curve = Curve();
    const int n = curve.points;
    std::vector<double>& plan = vertical ? states.verticalPlan : states.horizontalPlan;
    const double factor = vertical ? kSmoothScrollVFactor : kSmoothScrollHFactor;

    // Without a valid window the default values stand in, and the request still runs through its
    // ticks.
    ScrollInfo bar;
    if (window && reaper::ValidatePtr(window, "HWND"))
        bar = GetWindowScrollInfo(window, vertical ? ScrollBar::Vertical : ScrollBar::Horizontal)
                  .value_or(ScrollInfo{});

    // The next point after the part already done. A request of 1 with no progress starts at point
    // 1; after one step of 1/15 it starts at point 2. `requested` must be above 0.
    const int first = static_cast<int>(std::floor(progress / requested * n + 0.5)) + 1;
    if (pending || plan.empty()) {
        // A request that joins in the same direction keeps the old start, because `requested`
        // still includes the part already travelled.
        if (plan.empty() || direction != states.lastDirection) {
            plan.assign(n + 1, 0.0);
            plan[0] = bar.position;
        }
        const double start = plan[0];
        // Measured from the start in bar pages: a page of 1000, 2 requests to the left and a start
        // of 500 give 500 - 1000 * 2 * 0.05 = 400.
        const double target = bar.page * requested * factor * direction + start;
        const double delta = target - start;
        // A request that joins a movement bends the plan to begin where the bar is, and to
        // meet the curve at the new end.
        double correction = 0.0;
        double base = 0.0;
        for (int i = first; i <= n; ++i) {
            double p = delta * curve.values[i] + start;
            if (correction == 0.0 && states.lastPosition != -1) {
                correction = p - states.lastPosition;
                base = p;
            }
            if (correction != 0.0) {
                // The correction fades out towards the target. With the bar at 100, a first
                // planned point of 120 and a target of 220, the correction is 20: the point at 120
                // becomes 100, the one at 170 becomes 160, and 220 stays. A target equal to the
                // base would divide by zero, so there the full correction applies.
                const double fraction = target == base ? 0.0 : (p - base) / (target - base);
                p -= (1.0 - fraction) * correction;
            }
            if (i >= static_cast<int>(plan.size()))
                plan.resize(i + 1);
            plan[i] = p;
        }
    }

    // A request takes the same number of ticks whatever its size; a larger one moves further in
    // each.
    const double step = requested / curve.ticks;
    // With a stride of 1, up to two points are applied per tick, and the second is applied again
    // as the first of the next tick.
    const int last = std::min(n, first + curve.stride);
    for (int i = first; i <= last; ++i) {
        const int position = static_cast<int>(std::floor(plan[std::clamp(i, 1, n)] + 0.5));
        Apply(window, vertical, position);
        states.lastPosition = position;
    }
    states.lastDirection = direction;
    // The movement ends here, so the next request must plan from where the bar then is.
    // RunSmoothScrollTick makes the same comparison to clear the request itself.
    if (progress + step >= requested) {
        plan.clear();
        states.lastPosition = -1;
    }
    return step;
}

void RunSmoothScrollTick(ScrollStates& states, HWND window)
{
    // Has to precede the loop, as opposing directions would write to the same plan. On a tie left
    // and down stay.
    DropOlderOf(states, kRight, kLeft);
    DropOlderOf(states, kUp, kDown);
    for (const Direction& direction : kDirections) {
        ScrollState& state = Entry(states, direction);
        // Also passes over entries that a step earlier in this loop has cleared on a change of
        // axis.
        if (state.requested <= 0.0)
            continue;
        const double step =
            SmoothScrollStep(direction.vertical ? "v" : "h", direction.sign, state.progress,
                             state.requested, state.pending, window, states);
        state.progress += step;
        state.pending = false;
        if (state.requested <= state.progress) {
            state.progress = 0.0;
            state.requested = 0.0;
        }
    }
}

void RunSmoothScrollSteps()
{
    RunSmoothScrollTick(g_ArrangeScrollStates, GetArrangeWindow());
    RunSmoothScrollTick(g_MidiEditorScrollStates, MidiEditorView());
}

} // namespace orvik
