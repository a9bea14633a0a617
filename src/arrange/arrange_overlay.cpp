/*
 * Draws the extension's overlays on the arrange view and answers its resizes with a delayed check.
 * A paint goes to the host first; its picture is then copied to a shared back buffer, drawn over
 * there, and copied back in one step. A resize raises `g_ScaleCheckPending`, and a worker thread
 * that has waited two seconds lowers it and posts the check to the interface thread.
 */
#include "arrange/arrange_overlay.h"

#include "arrange/arrange_state.h"
#include "arrange/envelope_hover_hint.h"
#include "arrange/script_tooltips.h"
#include "base/until_unload.h"
#include "core/host/host_windows.h"
#include "core/plugin_record.h"
#include "core/project_load.h"
#include "core/settings.h"
#include "core/task_queue.h"
#include "platform/gfx/bitmap.h"
#include "platform/reaper/host_state.h"
#include "platform/win32/window_geometry.h"
#include "project/grid/adaptive_grid.h"
#include "project/razor/razor_paint_cache.h"
#include "project/razor/razor_view.h"
#include "ui/dialog_window.h"
#include "windows/rename_items_window.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace orvik {
namespace {

constexpr double kGridPollSeconds = 0.05;

double g_NextGridPoll = 0.0;

UntilUnload<gfx::Bitmap> g_ArrangeBackBuffer;

void PollAdaptiveGrid()
{
    // Paints can follow each other closely, so at most one poll in 0.05 seconds, or 20 a second,
    // gets past this line.
    if (!g_AutoGrid || IsRendering() || NowSeconds() < g_NextGridPoll)
        return;
    g_NextGridPoll = NowSeconds() + kGridPollSeconds;
    // Only the selector shows the effective grid. Without it, applying the grid from a paint would
    // overrule a grid that was just set before the timer's step could see it.
    HWND grid = FindTransportGridWindow();
    // Posted and not sent, so that the selector's update runs after this paint and not inside it.
    if (grid && EffectiveGridChanged())
        PostMessageW(grid, kUpdateMessage, 0, 0);
}

bool IsOverlayWanted()
{
    if (!g_PaintOnArrange || IsRendering())
        return false;
    // Asked even with the others on, as it drops labels that have expired.
    const bool tooltips = HaveTooltipsToPaint();
    return g_EnvelopeHint || g_GodMode || tooltips;
}

LRESULT PaintOverlays(WindowMessage& message)
{
    const LRESULT result = message.Forward();
    // The host's own paint has validated the window. Without this, `BeginPaint` would hand out a
    // context clipped to nothing, and the overlays would not show.
    InvalidateRect(message.window, nullptr, FALSE);
    const std::optional<RECT> window = WndGetWindowRect(message.window);
    gfx::Bitmap& buffer = g_ArrangeBackBuffer.GetOrCreate();
    if (!window || !buffer.Resize(Width(*window), Height(*window)))
        return result;

    PAINTSTRUCT paint{};
    HDC target = BeginPaint(message.window, &paint);
    // The whole buffer goes back to the window below, so it has to hold the host's picture first.
    buffer.CopyFrom(target);
    if (g_EnvelopeHint) {
        // Each canvas has a block of its own, so it is gone before the buffer is drawn on again or
        // copied.
        gfx::Canvas canvas = buffer.GetCanvas();
        PaintEnvelopeHoverHint(canvas);
    }
    if (g_GodMode) {
        gfx::Canvas canvas = buffer.GetCanvas();
        PaintRazorAreas(canvas);
    }
    // Asked again, as a label may have expired since `IsOverlayWanted`.
    if (HaveTooltipsToPaint())
        PaintTooltipLabels(buffer);
    buffer.CopyTo(target);
    EndPaint(message.window, &paint);
    return result;
}

/// Raised by each resize, lowered by the worker that answers it. Any thread.
std::atomic<bool> g_ScaleCheckPending{false};

/// Waits on its own thread, and then hands the check to the interface thread if a resize asked
/// for one meanwhile.
class ScaleCheckWorker : Pinned {
public:
    explicit ScaleCheckWorker(std::function<void()> check)
        : m_thread{[this, check = std::move(check)] { Wait(check); }}
    {}

    ~ScaleCheckWorker()
    {
        {
            // Set under the lock, so that the worker cannot miss it between testing the condition
            // and going to sleep. The lock is released before the join, because the worker needs
            // it to wake and finish.
            const std::scoped_lock lock{m_mutex};
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    bool IsRunning() const
    {
        const std::scoped_lock lock{m_mutex};
        return !m_done;
    }

private:
    void Wait(const std::function<void()>& check)
    {
        constexpr auto kDelay = std::chrono::seconds{2};
        std::unique_lock lock{m_mutex};
        const bool stopped = m_wake.wait_for(lock, kDelay, [this] { return m_stopping; });
        // The lock is held from here to the end of the function. A resize raises the flag before
        // it asks `IsRunning`, so it either finds a worker that will still read the flag or one
        // that has finished and gets replaced; no resize is lost between the two.
        m_done = true;
        if (!stopped && g_ScaleCheckPending.exchange(false))
            PostToMainThread(check);
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_done = false;
    // Last, so that it starts once the rest is made.
    std::thread m_thread;
};

UntilUnload<ScaleCheckWorker> g_ScaleCheckWorker;

} // namespace

LRESULT PaintArrangeView(WindowMessage& message)
{
    if (g_ProjectJustLoaded)
        return message.Forward();
    PollAdaptiveGrid();
    FollowRenamedItem();
    return IsOverlayWanted() ? PaintOverlays(message) : message.Forward();
}

void PlaceArrangeOverlay(int x, int y, int /*width*/, int /*height*/)
{
    if (!g_ArrangeOverlayHwnd || !IsWindow(g_ArrangeOverlayHwnd))
        return;
    const HWND arrangeWindow = GetArrangeWindow();
    if (!arrangeWindow)
        return;
    const RECT arrange = WndGetClientRect(arrangeWindow);
    POINT origin{x, y};
    // `SetWindowPos` takes screen coordinates for a window that is no child.
    ClientToScreen(g_MainWindow, &origin);
    SetWindowPos(g_ArrangeOverlayHwnd, g_MainWindow, origin.x, origin.y,
                 arrange.right - arrange.left, arrange.bottom - arrange.top, 0);
    // The move above is made without `SWP_NOACTIVATE`, so it can activate the overlay; this gives
    // the activation back.
    SetActiveWindow(g_MainWindow);
}

LRESULT CALLBACK ArrangeOverlayWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // `DestroyWindow` sends `WM_DESTROY` back here before it returns, so only `WM_CLOSE` may call
    // it.
    if (message == WM_CLOSE || message == WM_DESTROY) {
        if (message == WM_CLOSE)
            DestroyWindow(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void StartScaleCheckWorker(std::function<void()> check)
{
    if (!check || (g_ScaleCheckWorker && g_ScaleCheckWorker->IsRunning()))
        return;
    // Only a worker that has finished is replaced, so joining its thread does not hold up the
    // interface.
    g_ScaleCheckWorker.Emplace(std::move(check));
}

void OnArrangeResized(std::function<void()> check)
{
    // Raised before the worker is looked at. Resizes at 0, 0.5 and 1.9 seconds give one check at 2
    // seconds; one at 2.5 seconds starts a new wait.
    g_ScaleCheckPending = true;
    StartScaleCheckWorker(std::move(check));
}

} // namespace orvik
