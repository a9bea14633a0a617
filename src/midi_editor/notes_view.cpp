/*
 * Handles the mouse and layout messages of the note view before passing them on, changing
 * coordinates and running commands on the way. A left press notes its place and keys in file-wide
 * state, and the moves and the release that follow act on it. That state exists once for all
 * editors, so it describes a single press at a time. During a keyboard drag the moves received
 * here become zoom steps, and the release ends the drag. Along the way the grid is checked and,
 * when changed, stored in the take.
 */
#include "midi_editor/notes_view.h"

#include "base/numbers.h"
#include "core/host/host_windows.h"
#include "core/host/theme_metrics.h"
#include "midi_editor/editor_hooks.h"
#include "midi_editor/editor_layout.h"
#include "midi_editor/hit_test.h"
#include "midi_editor/midi_tools.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/host_state.h"
#include "platform/win32/input.h"
#include "platform/win32/window_geometry.h"
#include "project/grid/take_grid.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <windowsx.h>

namespace orvik {
namespace {

constexpr int kLeftButtonAlone = 1;
constexpr double kCcClickSeconds = 0.5;

/// A plain press in the band below the view's top: later moves re-apply the take's grid.
bool g_RulerDragActive = false;
// Client y of the press, then of the move that last re-applied the grid.
int g_RulerDragLastY = 0;
/// How far a press in the band's lower half was moved up, for the moves that follow it.
int g_RulerClickOffset = 0;
/// For the test of a click that did not move; -1 for none.
int g_NotesPressX = -1;
// Set by a press among the notes or lanes and cleared by a release that counts as a click. The
// point that goes with it is in screen pixels.
bool g_NotesPressPending = false;
POINT g_NotesPressPoint{};
/// Until when a release may delete the controller event that was pressed on.
double g_CcDeleteDeadline = 0.0;

struct Bands {
    int top;   ///< Height of the band below the view's top.
    int lower; ///< Where its lower half begins.
    int dragX; ///< Where the pointer is held during a keyboard drag.
};

// At a scale of 2 the band is 64 pixels high, its lower half begins at 26 and a keyboard drag is
// held at x 60.
Bands ScaledBands()
{
    const double scale = GetThemeDpiScale();
    return {RoundToInt(32 * scale), RoundToInt(13 * scale), RoundToInt(30 * scale)};
}

// The casts keep the low 16 bits, so a negative coordinate survives: -5 is packed as 0xFFFB and
// reads back as -5 when taken as a signed short. Captured moves left of or above the view have
// such coordinates.
LPARAM WithPoint(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

// Asks for the user's setting for a click on a note without modifiers. The click that deletes a
// controller event depends on it as well, so one setting switches both.
bool NoteClickSelects()
{
    std::array<char, 32> action{};
    reaper::GetMouseModifier("MM_CTX_MIDI_NOTE", 0, action.data(), static_cast<int>(action.size()));
    return std::string_view{action.data()} == "1 m";
}

LRESULT OnSetCursor(WindowMessage& message)
{
    const Bands bands = ScaledBands();
    const std::optional<POINT> cursor = WndGetCursorPos();
    const std::optional<RECT> view = WndGetWindowRect(message.window);
    if (cursor && view &&
        IsBetween<LONG>(cursor->y, view->top + bands.lower, view->top + bands.top)) {
        constexpr int kHostRulerCursor = 429;
        // A null module name means the program that started the process, so the cursor comes from
        // the host's own resources. Without it the current cursor stays. Returning without
        // forwarding keeps the host from setting another one.
        if (const HCURSOR ruler =
                LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kHostRulerCursor)))
            SetCursor(ruler);
        return 0;
    }
    CheckMidiEditorGridChange();
    return message.Forward();
}

LRESULT OnLeftPress(WindowMessage& message)
{
    // Cleared before the early return, so that a release cannot be compared with an older press.
    g_NotesPressX = -1;
    const std::optional<POINT> cursor = WndGetCursorPos();
    const std::optional<RECT> view = WndGetWindowRect(message.window);
    if (!cursor || !view) {
        CheckMidiEditorGridChange();
        return message.Forward();
    }
    // Zero means that no press is recorded yet. The keys are stored before the message is
    // forwarded, so they are known while the host handles the press.
    if (g_MidiNotePressKeys == 0 && NoteUnderMouse())
        g_MidiNotePressKeys = ReadHeldKeys();

    const Bands bands = ScaledBands();
    const POINT click = message.Point();
    LPARAM lParam = message.lParam;
    const int keys = ReadHeldKeys();
    if (keys == kLeftButtonAlone && IsBetween<LONG>(cursor->y, view->top, view->top + bands.top)) {
        g_RulerDragActive = true;
        g_RulerDragLastY = click.y;
        if (IsBetween<LONG>(cursor->y, view->top + bands.lower, view->top + bands.top)) {
            // The host gets the press at the edge of the lower half. At scale 1 a press at y 20 is
            // sent as 13 with an offset of 7, and a later move to 25 is sent as 18, so the drag
            // starts without a jump.
            lParam = WithPoint(click.x, bands.lower);
            g_RulerClickOffset = click.y - bands.lower;
        }
    }
    constexpr int kNoteAreaTop = 32;
    if (keys == kLeftButtonAlone &&
        IsBetween<LONG>(cursor->y, view->top + kNoteAreaTop, view->bottom) &&
        IsBetween<LONG>(cursor->x, view->left, view->right))
        g_NotesPressX = click.x;

    const RECT client = WndGetClientRect(message.window);
    const POINT corner = WndClientToScreen(message.window, {0, client.bottom}).value_or(POINT{});
    if (IsBetween<LONG>(cursor->y, view->top + bands.top, corner.y) &&
        IsBetween<LONG>(cursor->x, corner.x, view->right)) {
        g_NotesPressPending = true;
        g_NotesPressPoint = *cursor;
        UpdateMidiHitInfo(g_MidiHitInfo);
        // Tested before the press reaches the host, so an event that the press itself creates does
        // not open the time for deletion.
        if (std::string_view{g_MidiHitInfo.segment} == "cc_lane" && CcUnderMouse())
            g_CcDeleteDeadline = NowSeconds() + kCcClickSeconds;
    }
    CheckMidiEditorGridChange();
    return message.Forward(message.wParam, lParam);
}

/// A release where the press was, with nothing held, selects the note or deletes the controller
/// event pressed on. True when the note was selected, which ends the release's handling.
bool ClickOnEvent()
{
    const std::optional<POINT> cursor = WndGetCursorPos();
    // Movement by a single pixel already makes it a drag. The left button is up by now, so zero
    // means that no other button or modifier is held either.
    if (!g_NotesPressPending || ReadHeldKeys() != 0 || !cursor ||
        cursor->x != g_NotesPressPoint.x || cursor->y != g_NotesPressPoint.y)
        return false;
    RunInEditor(reaper::MIDIEditor_GetActive(), MidiEditorCommand::AfterNoteClick);
    g_NotesPressPending = false;
    if (NoteClickSelects() && NoteUnderMouse()) {
        SelectNoteUnderMouse();
        return true;
    }
    UpdateMidiHitInfo(g_MidiHitInfo);
    // The deadline was set by a press on an event: one at 10.0 seconds allows deletion until just
    // before 10.5.
    if (std::string_view{g_MidiHitInfo.segment} == "cc_lane" && NowSeconds() < g_CcDeleteDeadline &&
        NoteClickSelects())
        DeleteCcUnderMouse();
    return false;
}

LRESULT OnLeftRelease(WindowMessage& message)
{
    // A click that selected a note stops here, so the time selection is kept. The host still
    // receives the release.
    if (ClickOnEvent()) {
        g_MidiNotePressKeys = 0;
        message.Forward();
        return 0;
    }
    // `ShowCursor` counts its calls, so calling it on every release would drive the count up. The
    // flag is read here because it is cleared below.
    if (g_PianoDragActive)
        ShowCursor(TRUE);
    RunInEditor(reaper::MIDIEditor_GetActive(), MidiEditorCommand::EndPianoDrag);
    g_PianoDragActive = false;
    g_RulerClickOffset = 0;
    g_RulerDragActive = false;

    constexpr int kStillClickPixels = 3;
    // Only x is compared: a difference of 0 to 2 pixels is a click, however far the pointer went
    // vertically.
    if (g_NotesPressX != -1 && std::abs(g_NotesPressX - message.Point().x) < kStillClickPixels)
        RunCommand(HostCommand::RemoveTimeSelection);
    g_MidiNotePressKeys = 0;
    CheckMidiEditorGridChange();
    return message.Forward();
}

/// Horizontal moves zoom in steps of ten pixels; the pointer wraps round inside the keyboard.
void ContinuePianoDrag(HWND editor, POINT move)
{
    const int dx = move.x - g_PianoDragLastPoint.x;
    const int dy = move.y - g_PianoDragLastPoint.y;
    g_PianoDragLastPoint = move;
    // The last point is already stored, so a mostly vertical move is dropped and not added to the
    // next one. Equal parts count as vertical.
    if (std::abs(dx) <= std::abs(dy))
        return;
    const std::optional<RECT> keyboard = WndGetWindowRect(GetDlgItem(editor, kMidiPianoViewId));
    const std::optional<POINT> cursor = WndGetCursorPos();
    if (keyboard && cursor) {
        if (cursor->x <= keyboard->left)
            SetCursorPos(keyboard->right - 2, cursor->y);
        else if (cursor->x >= keyboard->right)
            SetCursorPos(keyboard->left + 2, cursor->y);
    }
    constexpr int kLargestStep = 17;
    constexpr int kZoomStep = 9;
    // Moving the pointer to the other edge shows up as one large step the opposite way in the next
    // move. Steps of 17 pixels or more are left out so that a wrap does not zoom backwards.
    if (std::abs(dx) < kLargestStep)
        g_PianoDragAccumulator += dx;
    const HWND active = reaper::MIDIEditor_GetActive();
    // Steps of 4, 4 and 3 add up to 11 and zoom in once. The pixel left over is dropped, and one
    // message gives at most one zoom command.
    if (g_PianoDragAccumulator > kZoomStep) {
        RunInEditor(active, MidiEditorCommand::ZoomIn);
        g_PianoDragAccumulator = 0;
    } else if (g_PianoDragAccumulator < -kZoomStep) {
        RunInEditor(active, MidiEditorCommand::ZoomOut);
        g_PianoDragAccumulator = 0;
    }
}

LRESULT OnMouseMove(HWND editor, WindowMessage& message)
{
    POINT point = message.Point();
    if (g_PianoDragActive) {
        // Needs the real x, so it runs before x is pinned. After that the host sees a pointer that
        // moves only up and down.
        ContinuePianoDrag(editor, point);
        point.x = ScaledBands().dragX;
    }
    if (g_RulerClickOffset > 0)
        point.y = static_cast<short>(point.y - g_RulerClickOffset);
    constexpr int kGridMovePixels = 3;
    if (g_RulerDragActive && std::abs(point.y - g_RulerDragLastY) > kGridMovePixels) {
        ApplyTakeGridAndTypeToMidiEditor();
        g_RulerDragLastY = point.y;
    }
    CheckMidiEditorGridChange();
    return message.Forward(message.wParam, WithPoint(point.x, point.y));
}

// Edits the structures behind `lParam` in place, so the changes reach the host when the caller
// forwards the same message.
void ChangeLayout(HWND editor, const WindowMessage& message)
{
    switch (message.id) {
    case WM_GETMINMAXINFO: AllowAnySize(message.lParam); break;
    case WM_NCCALCSIZE: RaiseClientTop(message.lParam, GetMidiViewTopExtension()); break;
    case WM_WINDOWPOSCHANGING:
        if (auto* position = reinterpret_cast<WINDOWPOS*>(message.lParam)) {
            // The left edge moves out by the shift and the width grows by as much, so the right
            // edge stays where it was. The height runs to the editor's bottom: with a height of
            // 600 and y 50 it becomes 550.
            position->x -= kNoteViewShift;
            position->cx += kNoteViewShift;
            position->cy = GetEditorHeight(editor) - position->y;
        }
        break;
    default: break;
    }
}

} // namespace

// Called while handling moves and unrelated messages alike, so the test for a change has to stay
// cheap.
void CheckMidiEditorGridChange()
{
    if (MidiEditorGridChanged())
        StoreMidiEditorGridInTake();
}

LRESULT NotesViewProcedure(HWND editor, WindowMessage& message)
{
    switch (message.id) {
    case WM_NULL: return message.Forward();
    case WM_SETCURSOR: return OnSetCursor(message);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_CAPTURECHANGED: ApplyTakeGridAndTypeToMidiEditor(); break;
    case WM_LBUTTONDOWN: return OnLeftPress(message);
    case WM_LBUTTONUP: return OnLeftRelease(message);
    case WM_MOUSEMOVE: return OnMouseMove(editor, message);
    default: ChangeLayout(editor, message); break;
    }
    CheckMidiEditorGridChange();
    return message.Forward();
}

} // namespace orvik
