/*
 * Reshapes the host's MIDI editor by putting window procedures on the editor and its child
 * windows. InstallMidiEditorHooks does the whole setup while g_MidiEditorHooked is false; once it
 * is true, a call only checks that the toolbar still has its procedure. Most of the procedures
 * work by editing the position proposed in WM_WINDOWPOSCHANGING before they forward the message,
 * so the layout follows whatever the host asks for. The editor's own procedure clears the flag on
 * closing, which lets the next call set up again.
 */
#include "midi_editor/editor_hooks.h"

#include "base/ini_file.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/until_unload.h"
#include "core/host/host_windows.h"
#include "core/host/theme_metrics.h"
#include "core/host/toolbar_windows.h"
#include "midi_editor/editor_layout.h"
#include "midi_editor/hit_test.h"
#include "midi_editor/notes_view.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/records.h"
#include "platform/win32/input.h"
#include "platform/win32/screen_dpi.h"
#include "platform/win32/subclass.h"
#include "platform/win32/window_geometry.h"
#include "project/grid/take_grid.h"
#include "theme/resource_cursors.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace orvik {
namespace {

constexpr int kFullHeightChildId = 1002;
// A height far above the editor's top edge: a control moved there is clipped from view without
// being hidden, and comes back as soon as a later move finds room for it.
constexpr int kOutOfSight = -3000;

/// The controls in the row beside the toolbar, which move to its right.
constexpr int kToolbarRowIds[] = {1259, 1158, 1160, 1137, 1138, 1224, 1145, 1260, 1262,
                                  1225, 1253, 1227, 1226, 1261, 1146, 1285, 1286};
/// The two at the row's far end, which stay only where the toolbar leaves room.
constexpr int kEdgeControlIds[] = {1007, 1006};
// Hidden once, at the end of hooking; no procedure holds them hidden after that.
constexpr int kHiddenChildIds[] = {1143, 1140, 1141, 1142, 1144, 1139};

/// The editor's commands that would bring in a grid of the host's own: the take's grid goes to the
/// editor before the host runs them.
constexpr WPARAM kCommandsThatTakeTheTakeGrid[] = {
    1011, 1012, 40466, static_cast<WPARAM>(MidiEditorCommand::Reframe), 40725, 40726,
};

/// Every window that has one of our procedures. A window is never subclassed twice, so an editor
/// that is hooked again after its close command keeps the procedures it has.
UntilUnload<std::vector<std::unique_ptr<Subclass>>> g_EditorSubclasses;

// Entries whose window is gone are dropped first, so the list does not grow with each editor that
// is opened and closed.
bool IsSubclassed(HWND window)
{
    auto& subclasses = g_EditorSubclasses.GetOrCreate();
    std::erase_if(subclasses, [](const auto& subclass) { return !subclass->Window(); });
    return std::ranges::any_of(
        subclasses, [window](const auto& subclass) { return subclass->Window() == window; });
}

void Hook(HWND window, const char* name, Subclass::Handler handler)
{
    // A null window is skipped, so callers can pass the result of a lookup unchecked. IsSubclassed
    // has to come before the push, because it is what creates the list.
    if (window && !IsSubclassed(window))
        g_EditorSubclasses->push_back(std::make_unique<Subclass>(window, name, std::move(handler)));
}

int ScaledToolbarWidth()
{
    return ComputeScaledToolbarWidth(ToolbarKind::PianoRoll, 1);
}

int ScaledToolbarHeight()
{
    // In unscaled pixels: at a theme scale of 1.5 the toolbar is 48 high.
    constexpr int kToolbarHeight = 32;
    return RoundToInt(kToolbarHeight * GetThemeDpiScale());
}

// Only for WM_WINDOWPOSCHANGING with an lParam that is not null. The reference is to the sender's
// own structure, so what is written through it is what the forwarded message carries.
WINDOWPOS& PositionOf(const WindowMessage& message)
{
    return *reinterpret_cast<WINDOWPOS*>(message.lParam);
}

// The room left of the two edge controls, less a small margin on both sides. At a scale of 1, an
// editor 1000 wide with edge controls of 100 and 80 leaves 1000 - 4 - 180 = 816.
int AvailableRowWidth(HWND editor)
{
    const auto widthOf = [editor](int id) {
        return GetWindowPosInParent(GetDlgItem(editor, id)).width;
    };
    return GetWindowPosInParent(editor).width - 2 * RoundToInt(2 * GetDpiScale()) -
           widthOf(kEdgeControlIds[0]) - widthOf(kEdgeControlIds[1]);
}

LRESULT ToolbarRowProcedure(HWND editor, WindowMessage& message)
{
    if (message.id == WM_WINDOWPOSCHANGING && message.lParam) {
        WINDOWPOS& position = PositionOf(message);
        position.x += GetToolbarRowShift();
        position.y = GetVerticalCenterOffset(FindMidiEditorToolbarWindow(editor), position.cy);
        // Tested after the shift. With 816 available and a shift of 256, a control 80 wide that
        // the host wants at 500 would end at 836, so it goes out of sight.
        if (position.x + position.cx > AvailableRowWidth(editor))
            position.y = kOutOfSight;
    }
    return message.Forward();
}

LRESULT EdgeControlProcedure(HWND editor, WindowMessage& message)
{
    if (message.id == WM_WINDOWPOSCHANGING && message.lParam) {
        WINDOWPOS& position = PositionOf(message);
        position.y = GetVerticalCenterOffset(FindMidiEditorToolbarWindow(editor), position.cy);
        // These controls keep the host's x, so it is compared with the toolbar's right end
        // directly: beside a toolbar 400 wide, a control at 390 goes out of sight.
        if (position.x < ScaledToolbarWidth())
            position.y = kOutOfSight;
    }
    return message.Forward();
}

LRESULT ToolbarProcedure(WindowMessage& message)
{
    // Answers CheckToolbar's probe: the flag can only become true here if this procedure is on the
    // window that was asked.
    if (message.id == kMidiToolbarProbeMessage)
        g_MidiToolbarProbeAnswered = true;
    if (message.id == WM_WINDOWPOSCHANGING && message.lParam) {
        WINDOWPOS& position = PositionOf(message);
        // The size that the host proposes is ignored, so the toolbar keeps its own size through
        // every layout.
        position.cx = ScaledToolbarWidth();
        position.cy = ScaledToolbarHeight();
    }
    return message.Forward();
}

/// The strip beside the note view reaches the editor's bottom.
LRESULT FullHeightChildProcedure(HWND editor, WindowMessage& message)
{
    if (message.id == WM_GETMINMAXINFO)
        AllowAnySize(message.lParam);
    if (message.id == WM_WINDOWPOSCHANGING && message.lParam) {
        WINDOWPOS& position = PositionOf(message);
        // Measured from the proposed top: in an editor 600 high, a strip that starts at 50 becomes
        // 550 high.
        position.cy = GetEditorHeight(editor) - position.y;
    }
    return message.Forward();
}

void ForgetToolbarHeight()
{
    const std::string_view path = TextOrEmpty(reaper::get_ini_file());
    if (!path.empty())
        WriteIniValue(path, "midiedit", "toolbar_h", "");
}

/// The band just below the editor's top edge, where the note view's raised top meets the menu,
/// takes the marquee cursor and keeps the host's own handling away.
bool IsInTopBand(HWND editor)
{
    constexpr int kBandBottom = 38;
    const std::optional<POINT> cursor = WndGetCursorPos();
    const std::optional<RECT> bounds = WndGetWindowRect(editor);
    if (!cursor || !bounds)
        return false;
    // Both ends are in screen coordinates, like the cursor. The upper one uses the same extension
    // by which PianoViewProcedure raises its client area, so the two have to change together.
    return IsBetween<LONG>(cursor->y, bounds->top + GetMidiViewTopExtension(),
                           bounds->top + RoundToInt(kBandBottom * GetThemeDpiScale()));
}

LRESULT EditorProcedure(WindowMessage& message)
{
    // Neither message is forwarded from the band: the host would set its own cursor again, or act
    // on the press. The test uses the real cursor, not the point in the message.
    if ((message.id == WM_SETCURSOR || message.id == WM_LBUTTONDOWN) &&
        IsInTopBand(message.window)) {
        SetCursor(GetArrangeCursors().marquee);
        return 0;
    }
    const bool gridCommand = message.id == WM_COMMAND &&
                             std::ranges::find(kCommandsThatTakeTheTakeGrid, message.wParam) !=
                                 std::end(kCommandsThatTakeTheTakeGrid);
    // Has to come before the message is forwarded, as the host acts on the grid during the
    // forward.
    if (gridCommand || message.id == WM_MOUSEWHEEL)
        ApplyTakeGridAndTypeToMidiEditor();
    if (message.id == WM_GETMINMAXINFO)
        AllowAnySize(message.lParam);
    // One closing can bring several of these messages in turn. The block only blanks an entry and
    // clears a flag, so it may run for each of them.
    const bool closing = message.id == WM_DESTROY || message.id == WM_NCDESTROY ||
                         (message.id == WM_COMMAND &&
                          message.wParam == static_cast<WPARAM>(MidiEditorCommand::CloseWindow));
    if (closing) {
        ForgetToolbarHeight();
        g_MidiEditorHooked = false;
    }
    return message.Forward();
}

/// A press on the keyboard's left band starts a drag that zooms, which the note view carries on.
bool StartPianoDrag(HWND editor, const WindowMessage& message)
{
    constexpr int kDragBandWidth = 19;
    const std::optional<POINT> cursor = WndGetCursorPos();
    const std::optional<RECT> bounds = WndGetWindowRect(message.window);
    if (!cursor || !bounds)
        return false;
    // The segment compared below is filled in by this call, so it must come first.
    UpdateMidiHitInfo(g_MidiHitInfo, cursor);
    const int band = RoundToInt(kDragBandWidth * GetThemeDpiScale());
    if (std::string_view{g_MidiHitInfo.segment} != "piano" ||
        !IsBetween<LONG>(cursor->x, bounds->left, bounds->left + band) ||
        !IsBetween<LONG>(cursor->y, bounds->top, bounds->bottom))
        return false;

    constexpr int kDragX = 30;
    RunInEditor(editor, MidiEditorCommand::StartPianoDrag);
    g_PianoDragLastPoint = message.Point();
    // Set before the message is posted, so that the drag is already marked as active when the note
    // view handles the button press.
    g_PianoDragActive = true;
    if (const HWND notes = FindMidiNotesView(editor))
        PostMessageW(notes, WM_RBUTTONDOWN, MK_RBUTTON,
                     MAKELPARAM(kDragX, static_cast<WORD>(g_PianoDragLastPoint.y)));
    // Windows keeps a count for the cursor, which this lowers by one, so every drag started needs
    // exactly one ShowCursor(TRUE) when it ends.
    ShowCursor(FALSE);
    return true;
}

LRESULT PianoViewProcedure(HWND editor, WindowMessage& message)
{
    switch (message.id) {
    case WM_LBUTTONDOWN:
        // A press that starts a drag is not forwarded, so the host never sees it as a press on a
        // key.
        if (StartPianoDrag(editor, message))
            return 0;
        break;
    case WM_GETMINMAXINFO: AllowAnySize(message.lParam); break;
    case WM_NCCALCSIZE: RaiseClientTop(message.lParam, GetMidiViewTopExtension()); break;
    case WM_WINDOWPOSCHANGING:
        if (message.lParam) {
            WINDOWPOS& position = PositionOf(message);
            position.cx -= kNoteViewShift;
            position.cy = GetEditorHeight(editor) - position.y;
        }
        break;
    default: break;
    }
    return message.Forward();
}

// The handlers hold the editor's handle by value, because their own messages name only the child
// window. Controls that this editor lacks are null and are skipped by Hook.
void HookEditor(HWND editor)
{
    for (const int id : kToolbarRowIds)
        Hook(GetDlgItem(editor, id), "a MIDI editor's toolbar row",
             [editor](WindowMessage& message) { return ToolbarRowProcedure(editor, message); });
    for (const int id : kEdgeControlIds)
        Hook(GetDlgItem(editor, id), "a MIDI editor's edge control",
             [editor](WindowMessage& message) { return EdgeControlProcedure(editor, message); });
    Hook(editor, "a MIDI editor", EditorProcedure);
    Hook(GetDlgItem(editor, kMidiPianoViewId), "a MIDI editor's keyboard",
         [editor](WindowMessage& message) { return PianoViewProcedure(editor, message); });
    Hook(FindMidiNotesView(editor), "a MIDI editor's note view",
         [editor](WindowMessage& message) { return NotesViewProcedure(editor, message); });
    Hook(FindMidiEditorToolbarWindow(), "a MIDI editor's toolbar", ToolbarProcedure);
    Hook(GetDlgItem(editor, kFullHeightChildId), "a MIDI editor's side strip",
         [editor](WindowMessage& message) { return FullHeightChildProcedure(editor, message); });
}

/// The hooked editor's toolbar may have been made anew, without our procedure.
void CheckToolbar(HWND editor)
{
    const HWND toolbar = FindMidiEditorToolbarWindow();
    const std::optional<RECT> bounds = toolbar ? WndGetWindowRect(toolbar) : std::nullopt;
    const RECT mainClient = WndGetClientRect(reaper::GetMainHwnd());
    // Our procedure holds the toolbar to ScaledToolbarWidth, so one as wide as the main window's
    // client area suggests that the procedure is missing. Only then is it probed.
    if (!bounds || std::abs(Width(*bounds)) != Width(mainClient))
        return;
    // Cleared first, so that an earlier answer does not count. SendMessageW returns only once the
    // toolbar has handled the probe, so the flag can be read straight after.
    g_MidiToolbarProbeAnswered = false;
    SendMessageW(toolbar, kMidiToolbarProbeMessage, 0, 0);
    if (g_MidiToolbarProbeAnswered)
        return;
    Hook(toolbar, "a MIDI editor's toolbar", ToolbarProcedure);
    // The new procedure sets the size only when a position change reaches it, so the editor is
    // sent a size message to have its children laid out.
    SendMessageW(editor, WM_SIZE, 0, 0);
}

// Each toggle runs only when its state is exactly the unwanted one, so a second setup does not
// flip it back, and a state of -1, for a command without one, leaves it alone.
void RunSetupCommands(HWND editor)
{
    constexpr int kSection = reaper::kMidiEditorSection;
    if (reaper::GetToggleCommandStateEx(kSection,
                                        static_cast<int>(MidiEditorCommand::SetupToggleOn)) == 0)
        RunInEditor(editor, MidiEditorCommand::SetupToggleOn);
    if (reaper::GetToggleCommandStateEx(kSection,
                                        static_cast<int>(MidiEditorCommand::SetupToggleOff)) == 1)
        RunInEditor(editor, MidiEditorCommand::SetupToggleOff);
    RunInEditor(editor, MidiEditorCommand::Reframe);
}

} // namespace

int GetToolbarRowShift()
{
    // For a toolbar 400 wide, the row moves by 256 at a scale of 1 and by 184 at any larger scale.
    return ScaledToolbarWidth() - (GetDpiScale() > 1.0 ? 216 : 144);
}

void CheckMidiToolbarSubclass()
{
    if (const HWND editor = reaper::MIDIEditor_GetActive())
        CheckToolbar(editor);
}

void ClickBelowMidiToolbar()
{
    const HWND editor = reaper::MIDIEditor_GetActive();
    if (!editor)
        return;
    // The click lands just under the toolbar: with a height of 32 it is at y 35, one pixel from
    // the left edge.
    const int toolbarHeight = GetWindowPosInParent(FindMidiEditorToolbarWindow(editor)).height;
    const LPARAM below = MAKELPARAM(1, toolbarHeight + 3);
    SendMessageW(editor, WM_LBUTTONDOWN, 0, below);
    SendMessageW(editor, WM_LBUTTONUP, 0, below);
}

void RelayoutMidiToolbarRow()
{
    constexpr int kFirstShiftedControlId = 1224;
    const HWND editor = reaper::MIDIEditor_GetActive();
    const HWND control = editor ? GetDlgItem(editor, kFirstShiftedControlId) : nullptr;
    if (!control)
        return;
    const WindowPos place = GetWindowPosInParent(control);
    WINDOWPOS position{.hwnd = control,
                       .x = place.x,
                       .y = place.y,
                       .cx = place.width,
                       .cy = place.height,
                       .flags = SWP_NOZORDER | SWP_NOACTIVATE};
    // Sent rather than posted, because the structure lives on this stack frame and must last until
    // the control has handled the message.
    SendMessageW(control, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
}

int GetToolbarRowAvailableWidth()
{
    return AvailableRowWidth(reaper::MIDIEditor_GetActive());
}

void InstallMidiEditorHooks()
{
    const HWND editor = reaper::MIDIEditor_GetActive();
    if (!editor)
        return;
    // The other windows keep their procedures while the editor is open; only the toolbar is
    // checked for having been replaced.
    if (g_MidiEditorHooked) {
        CheckToolbar(editor);
        return;
    }

    // Comes before the hooks, because EditorProcedure would swallow the press if the mouse
    // happened to be in the top band.
    ClickBelowMidiToolbar();
    HookEditor(editor);
    for (const int id : kHiddenChildIds) {
        if (const HWND child = GetDlgItem(editor, id))
            ShowWindow(child, SW_HIDE);
    }
    // Comes before the setup commands, as the last of them, Reframe, is one of those that need the
    // take's grid in the editor first.
    ApplyTakeGridAndTypeToMidiEditor();
    RunSetupCommands(editor);
    g_DockerClicksRequested = true;
    g_MidiEditorHooked = true;
}

} // namespace orvik
