/*
 * Drives the host's first docker and track panel with simulated mouse messages, and subclasses the
 * docker so that a docked mixer covers the arrange area. The docker's procedure notices a new
 * child while painting and sets g_DockerContentChanged; AdjustDockerToMidiEditor, a timer step,
 * uses that flag up and picks a height. MixerFullWindowStep acts on the change between docked and
 * undocked, with g_MixerFullWindow as its memory. Drags are posted, so they take effect after the
 * calling step has returned, whereas the docker's double click is sent and handled at once.
 */
#include "workspace/docker_layout.h"

#include "arrange/arrange_overlay.h"
#include "base/parse.h"
#include "base/until_unload.h"
#include "core/host/dockers.h"
#include "core/host/host_ini.h"
#include "core/host/host_windows.h"
#include "core/host/toolbar_windows.h"
#include "core/plugin_record.h"
#include "midi_editor/editor_hooks.h"
#include "platform/reaper/functions.h"
#include "platform/win32/input.h"
#include "platform/win32/redraw_pause.h"
#include "platform/win32/subclass.h"
#include "platform/win32/window_geometry.h"

#include <algorithm>
#include <utility>

namespace orvik {
namespace {

constexpr int kRulerId = 1005;
constexpr int kCornerId = 1259;
constexpr int kShowMixer = 40078;
constexpr int kBottomMargin = 4;
constexpr int kSplitterSteps = 4;

/// "dockposflags" below this keeps the first docker at the left.
constexpr int kDockedAtLeftFlags = 7;

UntilUnload<Subclass> g_DockerSubclass;
UntilUnload<Subclass> g_CornerSubclass;

// Screen rectangle of the first docker, saved before the mixer fills the window or the docker is
// collapsed. PlaceFirstDocker takes left and width from it, so it has to be saved first.
RECT g_DockerRect{};
HWND g_LastDockerChild = nullptr;
bool g_DockerContentChanged = false;
// Zero means not measured yet, or no docker at the last look.
int g_DockerHeight = 0;
bool g_MixerFullWindow = false;
// Stays at -1 until the first collapse, then keeps that first width. It is the distance by which
// the panel is dragged open again.
int g_TrackPanelWidth = -1;

LPARAM PointParameter(int x, int y)
{
    // The cast keeps the low 16 bits, so a negative coordinate survives: -1 travels as 0xFFFF and
    // reads as -1 again when taken as a signed short.
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

/// Kept between ticks: the timer steps ask for it on every one.
HWND g_FirstDocker = nullptr;

HWND FirstDocker()
{
    // The cached handle is checked on each call, and the search runs only when it no longer is
    // docker 0.
    if (!IsDockerOfIndex(g_FirstDocker, 0))
        g_FirstDocker = FindDockerByIndex(0);
    return g_FirstDocker;
}

HWND MainChild(int id)
{
    return GetDlgItem(g_MainWindow, id);
}

// Coordinates are in the docker's client area, so a positive `y` pulls the edge down and shrinks
// the docker, and a negative one raises it.
void DragDockerTopEdge(HWND docker, int y)
{
    PostMessageW(docker, WM_LBUTTONDOWN, 0, PointParameter(20, 1));
    PostMessageW(docker, WM_MOUSEMOVE, 0, PointParameter(20, y));
    PostMessageW(docker, WM_LBUTTONUP, 0, PointParameter(20, 1));
}

int HeightOf(HWND window)
{
    const std::optional<RECT> rect = WndGetWindowRect(window);
    return rect ? Height(*rect) : 0;
}

/// In the main window's client area.
POINT InMainWindow(POINT screen)
{
    return WndScreenToClient(g_MainWindow, screen).value_or(POINT{});
}

void ToggleDockerByDockPosFlags(bool forMidiEditor)
{
    const HWND docker = FirstDocker();
    const std::optional<RECT> rect = WndGetWindowRect(docker);
    if (!rect || !IsWindowVisible(docker))
        return;
    // The two cases test opposite positions, so a docker is not flipped back and forth. With flags
    // of 3 and the docker at screen x 0, the plain case double-clicks and the MIDI editor case
    // leaves it; at x 500 it is the reverse.
    const int flags = ParseIntText(ReadHostIniValue("dockposflags"));
    const bool wanted =
        forMidiEditor ? flags < kDockedAtLeftFlags && rect->left > 0 : flags > 0 && rect->left == 0;
    if (wanted)
        SendMessageW(docker, WM_LBUTTONDBLCLK, 0, PointParameter(-(Width(*rect) / 2), 1));
}

/// The mixer counts only in the first docker, whose procedure stretches it.
bool IsMixerInFirstDocker(HWND docker)
{
    const HWND mixer = FindMixerWindow();
    return mixer && docker && GetParent(mixer) != g_MainWindow && IsWindowVisible(mixer) &&
           IsWindowWithin(docker, mixer);
}

LRESULT DockerWndProc(WindowMessage& message)
{
    switch (message.id) {
    case WM_GETMINMAXINFO: AllowAnySize(message.lParam); return 0;
    case WM_WINDOWPOSCHANGING:
        if (IsMixerInFirstDocker(message.window)) {
            // Windows uses the structure as it stands after this message, so changing it here
            // overrides what the caller asked for. With the ruler's top at 120 and the window's
            // bottom at 1000, the docker gets y 120 and height 876. ShowArrangeViews has hidden
            // the ruler by then, but a hidden window still has a rectangle.
            auto& position = *reinterpret_cast<WINDOWPOS*>(message.lParam);
            const std::optional<RECT> ruler = WndGetWindowRect(MainChild(kRulerId));
            const std::optional<RECT> main = WndGetWindowRect(g_MainWindow);
            if (ruler && main) {
                position.y = InMainWindow({ruler->left, ruler->top}).y;
                position.cy =
                    InMainWindow({main->left, main->bottom}).y - position.y - kBottomMargin;
            }
            return 0;
        }
        break;
    case WM_PAINT:
        // The check uses up the change, since it stores the new child; the flag keeps the news
        // until a timer step can act on it.
        if (DockerChildChanged())
            g_DockerContentChanged = true;
        break;
    default: break;
    }
    return message.Forward();
}

/// A show of its own, or the host's, is taken back before it happens.
LRESULT MainChild1259Proc(WindowMessage& message)
{
    if (message.id == WM_WINDOWPOSCHANGING)
        reinterpret_cast<WINDOWPOS*>(message.lParam)->flags &= ~SWP_SHOWWINDOW;
    return message.Forward();
}

/// What a docked mixer takes the place of. The corner is only ever hidden: its procedure refuses
/// every show.
void ShowArrangeViews(bool show)
{
    const int command = show ? SW_SHOW : SW_HIDE;
    for (const HWND view : {GetArrangeWindow(), MainChild(kRulerId), GetTcpDisplayWindow(),
                            FindMainToolbarWindow()}) {
        if (view)
            ShowWindow(view, command);
    }
    if (const HWND corner = MainChild(kCornerId); corner && !show)
        ShowWindow(corner, SW_HIDE);
    if (g_ArrangeOverlayHwnd && IsWindow(g_ArrangeOverlayHwnd))
        ShowWindow(g_ArrangeOverlayHwnd, command);
}

void PlaceFirstDocker(HWND docker, bool fillWindow)
{
    const std::optional<RECT> ruler = WndGetWindowRect(MainChild(kRulerId));
    const std::optional<RECT> main = WndGetWindowRect(g_MainWindow);
    if (!ruler || !main)
        return;
    // Both heights start at the ruler's top. With that at 120 and the bottom at 1000, filling
    // gives 876 and the other case 440. While the mixer is docked, DockerWndProc replaces y and
    // height anyway.
    const int y = InMainWindow({ruler->left, ruler->top}).y;
    const int x = InMainWindow({g_DockerRect.left, g_DockerRect.top}).x;
    const int bottom = InMainWindow({main->left, main->bottom}).y;
    const int height = fillWindow ? bottom - y - kBottomMargin : (bottom - y) / 2;
    SetWindowPos(docker, nullptr, x, y, Width(g_DockerRect), height, kKeepZOrder);
}

} // namespace

HWND GetDockerVisibleChild(int index)
{
    const HWND docker = index == 0 ? FirstDocker() : FindDockerByIndex(index);
    if (!docker)
        return nullptr;
    for (HWND child = GetWindow(docker, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // Tests the child's own style bit, not IsWindowVisible, so a child still counts while the
        // docker around it is hidden.
        if (GetDlgCtrlID(child) != kDockerTabsId &&
            (GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE))
            return child;
    }
    return nullptr;
}

namespace {

/// An empty docker cannot be found, so the first one may turn up only after start-up; then what it
/// shows is new.
HWND HookedFirstDocker()
{
    const HWND docker = FirstDocker();
    // Also true when the host has made a new docker window, which needs a hook of its own.
    if (docker && (!g_DockerSubclass || g_DockerSubclass->Window() != docker)) {
        g_DockerSubclass.Emplace(docker, "the first docker", DockerWndProc);
        g_LastDockerChild = GetDockerVisibleChild(0);
        g_DockerContentChanged = true;
    }
    return docker;
}

} // namespace

void HookDockerWindows()
{
    HookedFirstDocker();
    if (const HWND corner = MainChild(kCornerId)) {
        ShowWindow(corner, SW_HIDE);
        g_CornerSubclass.Emplace(corner, "the corner of the main window", MainChild1259Proc);
    }
    ToggleDockerByDockPosFlags(false);
}

void AdjustDockerToMidiEditor()
{
    // The flag stays set on this return and on the next one, so the adjustment is put off, not
    // lost.
    if (!g_DockerContentChanged || IsAnyButtonOrModifierDown())
        return;
    const HWND docker = FirstDocker();
    if (!docker)
        return;
    const HWND child = GetDockerVisibleChild(0);
    const HWND properties = FindItemPropertiesWindow();
    // With an empty docker and no properties window both are null; the call then only settles the
    // docker's position.
    if (child == properties) {
        CollapseDockerForWindow(properties);
    } else if (child == reaper::MIDIEditor_GetActive()) {
        // Goes before the drag because a sent double click is done on return, so the drag is
        // measured on the docker as it then is.
        ToggleDockerByDockPosFlags(true);
        DragDockerToHalfMainHeight(docker, /*open=*/true);
    } else {
        DragDockerToThirdMainHeight(docker, /*open=*/true);
        ToggleDockerByDockPosFlags(false);
    }
    g_DockerContentChanged = false;
}

void SimulateDockerClicksStep()
{
    if (!g_DockerClicksRequested)
        return;
    const RedrawPause pause{g_MainWindow};
    SimulateDockerClicks();
    g_DockerClicksRequested = false;
}

void MixerFullWindowStep()
{
    // The toggle first: it costs no search of the windows.
    const bool mixerShown = reaper::GetToggleCommandState(kShowMixer) == 1;
    // When the mixer has been closed while it filled the window, the step must go on to restore
    // the views.
    if (!mixerShown && !g_MixerFullWindow)
        return;
    const HWND docker = FirstDocker();
    const bool docked = mixerShown && IsMixerInFirstDocker(docker);
    if (docked && !g_MixerFullWindow) {
        // Saved before anything moves. The panel is then measured and its collapse posted before
        // ShowArrangeViews hides it. The distance of 0 plays no part in a collapse.
        g_DockerRect = WndGetWindowRect(docker).value_or(RECT{});
        SimulateSplitterDrag(GetTcpDisplayWindow(), /*collapse=*/true, kSplitterSteps, 0);
        ShowArrangeViews(false);
        PlaceFirstDocker(docker, /*fillWindow=*/true);
        g_MixerFullWindow = true;
    } else if (!docked && g_MixerFullWindow) {
        // Restoring works in the opposite order: the views are shown first, then the panel is
        // dragged open.
        ShowArrangeViews(true);
        SimulateSplitterDrag(GetTcpDisplayWindow(), /*collapse=*/false, kSplitterSteps,
                             g_TrackPanelWidth);
        if (docker)
            PlaceFirstDocker(docker, /*fillWindow=*/false);
        g_MixerFullWindow = false;
    }
}

void NudgeDockerOnResize()
{
    if (IsAnyButtonOrModifierDown())
        return;
    // Also hooks a docker that turned up after start-up. Nothing is measured while a button is
    // held, so a height the user drags to is noticed on the first tick after the release.
    const HWND docker = HookedFirstDocker();
    if (!docker || !DockerHeightChanged())
        return;
    PostMessageW(docker, WM_LBUTTONDOWN, 0, PointParameter(1, 1));
    PostMessageW(docker, WM_LBUTTONUP, 0, PointParameter(1, 1));
}

bool DockerChildChanged()
{
    const HWND child = GetDockerVisibleChild(0);
    // Stores the child as it compares, so a change is reported to one caller only.
    return std::exchange(g_LastDockerChild, child) != child;
}

bool DockerHeightChanged()
{
    const int height = HeightOf(FirstDocker());
    const int before = std::exchange(g_DockerHeight, height);
    // Heights seen as 0, 300, 280, 280 give false, false, true, false. A docker that vanishes
    // counts as a change, its return does not.
    return before != 0 && height != before;
}

void DragDockerToHalfMainHeight(HWND docker, bool open)
{
    const int height = HeightOf(docker);
    // For a docker of 600 in a main window of 900 the edge moves 150 down, which leaves 450; a
    // docker of 200 gives -250 and grows. Dragging by the full height collapses it.
    DragDockerTopEdge(docker, open ? height - HeightOf(g_MainWindow) / 2 : height);
}

void DragDockerToThirdMainHeight(HWND docker, bool open)
{
    const int height = HeightOf(docker);
    DragDockerTopEdge(docker, open ? height - HeightOf(g_MainWindow) / 3 : height);
}

void SimulateDockerClicks()
{
    if (const HWND docker = FirstDocker()) {
        DragDockerTopEdge(docker, 1);
        DragDockerTopEdge(docker, -1);
    }
}

void CollapseDockerForWindow(HWND window)
{
    if (window) {
        const HWND docker = FirstDocker();
        // Has to be read before the drag, which leaves nothing of the docker's size.
        g_DockerRect = WndGetWindowRect(docker).value_or(RECT{});
        DragDockerTopEdge(docker, HeightOf(docker));
    }
    ToggleDockerByDockPosFlags(false);
}

void SimulateSplitterDrag(HWND window, bool collapse, int steps, int distance)
{
    const std::optional<RECT> rect = WndGetWindowRect(window);
    if (!rect)
        return;
    const int width = Width(*rect);
    const POINT edge = InMainWindow({rect->right, rect->top});
    // Later collapses keep the first width, as the panel may already be narrow by then.
    if (collapse && g_TrackPanelWidth == -1)
        g_TrackPanelWidth = width;
    const int y = edge.y - 20;
    PostMessageW(g_MainWindow, WM_LBUTTONDOWN, 0, PointParameter(edge.x + 3, y));
    const int length = collapse ? width - 6 : distance;
    // Whole pixels per move: opening by 302 in 4 steps moves by 75 and stops at 300, and the
    // release at 302 makes up the rest. The lower bound of 1 avoids a division by zero; without
    // steps only the press and release are posted.
    const int step = length / std::max(steps, 1);
    for (int k = 1; k <= steps; ++k) {
        const int x = collapse ? edge.x - k * step : edge.x + k * step;
        PostMessageW(g_MainWindow, WM_MOUSEMOVE, 0, PointParameter(x, y));
    }
    if (!collapse) {
        PostMessageW(g_MainWindow, WM_LBUTTONUP, 0, PointParameter(edge.x + length, y));
        return;
    }
    PostMessageW(g_MainWindow, WM_LBUTTONUP, 0, PointParameter(edge.x - width + 3, y));
    const HWND browserDocker = FindDockerByPosition(DockPosition::Left);
    const std::optional<RECT> browser = WndGetWindowRect(browserDocker);
    if (!browser)
        return;
    // These messages go to the left docker, so the point is in its client area and not in the main
    // window's.
    const POINT corner =
        WndScreenToClient(browserDocker, {browser->right, browser->top}).value_or(POINT{});
    PostMessageW(browserDocker, WM_LBUTTONDOWN, 0, PointParameter(corner.x - 1, corner.y - 20));
    PostMessageW(browserDocker, WM_LBUTTONUP, 0, PointParameter(corner.x - 2, corner.y - 20));
}

} // namespace orvik
