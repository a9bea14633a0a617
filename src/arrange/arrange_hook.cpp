/*
 * Sorts the messages of the host's arrange view and ruler, and the Shift and Alt keys, into
 * handlers. With `g_LiveBehavior` set, a left button message or a move becomes an `ArrangeEvent`
 * of zone, held keys and cursor for the press, move and release handlers, which share the
 * `ArrangePress` kept in `g_Hook`; without it the arrange view has only its painting handled. A
 * handler forwards the message as it is, forwards it with another row so that the host sees it
 * elsewhere on the item, or answers it alone. `InstallArrangeHooks` has to come first, as the
 * handlers and `ApplyHintRule` read `g_Hook` unchecked.
 */
#include "arrange/arrange_hook.h"

#include "arrange/arrange_gesture.h"
#include "arrange/arrange_overlay.h"
#include "arrange/arrange_selection.h"
#include "arrange/arrange_state.h"
#include "arrange/config_tweaks.h"
#include "arrange/mouse_modifiers.h"
#include "arrange/razor_commands.h"
#include "arrange/script_tooltips.h"
#include "arrange/show_in_midi_editor.h"
#include "base/numbers.h"
#include "base/until_unload.h"
#include "core/host/config_variables.h"
#include "core/host/host_windows.h"
#include "core/host/theme_metrics.h"
#include "core/settings.h"
#include "midi_editor/notes_view.h"
#include "platform/reaper/boundary.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "platform/reaper/registration.h"
#include "project/geometry/arrange_hit_test.h"
#include "project/geometry/arrange_rects.h"
#include "project/geometry/screen_points.h"
#include "project/razor/razor_paint_cache.h"
#include "project/tracks/track_visibility.h"
#include "theme/resource_cursors.h"

#include <optional>
#include <utility>

namespace orvik {
namespace {

using Zone = ArrangeZone;

/// Run once the hooks are in; what it does is the host's.
constexpr int kArrangeReadyCommand = 25384;
// Pixels to the right and left of the cursor where a right press or release still looks for an
// item.
constexpr int kRightPressReach = 8;

/// Everything that the arrange view's handling keeps between messages.
struct ArrangeHook {
    // Neither copied nor moved: `accelerator` is registered by its address, so the object has to
    // stay where it is.
    ArrangeHook() = default;
    ArrangeHook(const ArrangeHook&) = delete;
    ArrangeHook& operator=(const ArrangeHook&) = delete;

    /// An envelope drag that is under way gives the pointer back.
    ~ArrangeHook()
    {
        if (g_EnvelopeDragState == DragState::Idle)
            return;
        // Idle before the release of the capture, since `ReleaseCapture` sends `WM_CAPTURECHANGED`
        // at once and the subclass is still in place here. `ShowCursor` counts its calls, so the
        // one hide at the press needs exactly one show.
        g_EnvelopeDragState = DragState::Idle;
        ReleaseCapture();
        ShowCursor(TRUE);
    }

    ArrangePress press;
    /// The hit that `WM_SETCURSOR` found, which the `WM_MOUSEMOVE` right behind it at the same
    /// point takes over: the two come from one move, so the view is read once for both.
    std::optional<std::pair<POINT, ArrangeHit>> setCursorHit;
    std::function<void()> scaleCheck;
    // Set once `ApplyHintRule` has switched the hint off, so that further moves without a hint do
    // not repaint the view.
    bool hintCleared = false;
    POINT rulerPress{};
    // Declared before its registration: members are destroyed in reverse order, so the
    // registration goes before the record it refers to.
    reaper::AcceleratorRecord accelerator;
    std::optional<Subclass> arrange;
    std::optional<Subclass> ruler;
    std::optional<Registration> acceleratorRegistration;
};

UntilUnload<ArrangeHook> g_Hook;

std::optional<POINT> CursorPosition()
{
    return WndGetCursorPos();
}

// The cursor and keys are asked for now and not taken from `lParam` and `wParam`. A cursor that
// cannot be read counts as the screen's point (0, 0).
ArrangeEvent MakeEvent(WindowMessage& message)
{
    const POINT cursor = CursorPosition().value_or(POINT{});
    return {message, HitTestArrangeZone(cursor).zone, ReadHeldKeys(), cursor};
}

ArrangeEvent MakeMoveEvent(WindowMessage& message)
{
    // Taken out whether or not it fits, so that one stored hit serves one move at most. If the
    // cursor has moved on since, the view is read afresh.
    std::optional<std::pair<POINT, ArrangeHit>> found = std::exchange(g_Hook->setCursorHit, {});
    const POINT cursor = CursorPosition().value_or(POINT{});
    if (!found || found->first.x != cursor.x || found->first.y != cursor.y)
        return MakeEvent(message);
    return {message, found->second.zone, ReadHeldKeys(), cursor};
}

MediaItem* FindItemBeside(POINT cursor)
{
    // The exact point goes first, so an item under the cursor wins over its neighbours. With the
    // cursor at x 100 the tries are 100, 108 and 92.
    for (const int offset : {0, kRightPressReach, -kRightPressReach}) {
        if (MediaItem* item = HostGetItemFromPoint({cursor.x + offset, cursor.y}, true).item)
            return item;
    }
    return nullptr;
}

// Null leaves the choice of cursor to the host.
HCURSOR CursorFor(Zone zone, const ArrangeCursors& cursors)
{
    switch (zone) {
    case Zone::StartEdgeBot:
    case Zone::EndEdgeBot:
    case Zone::EnvelopeSegEdit: return cursors.marquee;
    case Zone::StartEdgeTop: return cursors.leftResize;
    case Zone::EndEdgeTop: return cursors.rightResize;
    case Zone::DragZone: return cursors.handScroll;
    default: return nullptr;
    }
}

LRESULT OnSetCursor(WindowMessage& message)
{
    if (g_GodMode)
        return message.Forward();
    const std::optional<POINT> position = CursorPosition();
    const ArrangeHit hit = HitTestArrangeZone(position);
    if (position)
        g_Hook->setCursorHit.emplace(*position, hit);
    // A nonzero answer ends the message here; forwarding it as well would let the host put its own
    // cursor over this one.
    if (HCURSOR cursor = CursorFor(hit.zone, GetArrangeCursors())) {
        SetCursor(cursor);
        return 1;
    }
    return message.Forward();
}

LRESULT OnDoubleClick(WindowMessage& message)
{
    if (g_GodMode)
        return message.Forward();
    const ArrangeEvent event = MakeEvent(message);
    const bool onItemZone = event.zone == Zone::SelectZone || event.zone == Zone::StartEdgeTop ||
                            event.zone == Zone::EndEdgeTop || event.zone == Zone::DragZone ||
                            event.zone == Zone::EnvelopeSeg || event.zone == Zone::EnvelopePoint;
    // The match is exact, so a double-click with a modifier held goes to the host unchanged.
    if (!onItemZone || event.keys != kLeft)
        return message.Forward();

    SelectTrackUnderMouseAndFocus();
    MediaItem* item = HostGetItemFromPoint(event.cursor, true).item;
    if (!item)
        item = FindItemNearPoint(event.cursor);
    // The host does not get the double-click on this zone; only the track selection above has
    // happened.
    if (event.zone == Zone::SelectZone)
        return 0;
    // On an envelope the row has to stay true, or the host would miss the curve or point under the
    // cursor.
    if (event.zone == Zone::EnvelopeSeg || event.zone == Zone::EnvelopePoint || !item) {
        message.Forward();
        return 0;
    }
    // The host handles its double-click first, and only then is the item shown in the editor.
    message.Forward(message.wParam, WithRow(message.lParam, ItemTopRow(item)));
    ShowItemInOpenMidiEditor(item, true);
    return 0;
}

LRESULT OnRightPress(WindowMessage& message)
{
    const ArrangeEvent event = MakeEvent(message);
    if (!IsOneOf(event.keys, {kRight, kRightAlt, kRightCtrl}))
        return message.Forward();
    MediaItem* item = FindItemBeside(event.cursor);
    constexpr MouseModifierSetting kRightModifiers[] = {
        {"MM_CTX_ARRANGE_RMOUSE", 0, "-1"},
        {"MM_CTX_ARRANGE_RMOUSE", 1, "-1"},
        {"MM_CTX_ARRANGE_RMOUSE", 2, "6"},
        {"MM_CTX_ARRANGE_RMOUSE", 4, "1"},
    };
    // Set before the press is forwarded, so that the host finds these assignments when it handles
    // it. Presses with other keys have returned above and change nothing.
    SetMouseModifiers(kRightModifiers);
    if (!item || event.zone != Zone::DragZone)
        return message.Forward();
    MediaTrack* track = reaper::GetMediaItem_Track(item);
    // With the track at row 200 and the item 15 below its top, the host gets row 216. Unlike
    // `ItemTopRow`, the step inside is one pixel at each interface scale.
    message.Forward(message.wParam,
                    WithRow(message.lParam, GetInt(track, "I_TCPY") + GetInt(item, "I_LASTY") + 1));
    return 0;
}

LRESULT OnRightRelease(WindowMessage& message)
{
    const ArrangeEvent event = MakeEvent(message);
    MediaItem* item = FindItemBeside(event.cursor);
    if (!item)
        item = FindItemNearPoint(event.cursor);
    // Like the press, a release in the drag zone goes to a row near the item's top, whatever keys
    // are held by then. The search above reaches further than the press does, through
    // `FindItemNearPoint`.
    if (!item || event.zone != Zone::DragZone)
        return message.Forward();
    message.Forward(message.wParam, WithRow(message.lParam, ItemTopRow(item)));
    return 0;
}

LRESULT OnLiveMessage(WindowMessage& message)
{
    ArrangePress& press = g_Hook->press;
    // A stored hit is good only for the move right behind it. Another message in between may
    // change what lies under the cursor, so it drops the hit.
    if (message.id != WM_MOUSEMOVE && message.id != WM_SETCURSOR)
        g_Hook->setCursorHit.reset();
    switch (message.id) {
    case WM_DROPFILES:
        // Selection and razor areas are emptied before the host sees the drop.
        RunCommand(HostCommand::UnselectAllItems);
        ClearAllRazorEdits();
        return message.Forward();
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        if (message.wParam == VK_SHIFT)
            ApplyHintRule(HitTestArrangeZoneAtCursor(), ReadHeldKeys(), false);
        return message.Forward();
    case WM_SETCURSOR: return OnSetCursor(message);
    case WM_LBUTTONDBLCLK: return OnDoubleClick(message);
    case WM_LBUTTONDOWN: {
        ArrangeEvent event = MakeEvent(message);
        return OnArrangeLeftPress(press, event);
    }
    case WM_MOUSEMOVE: {
        ArrangeEvent event = MakeMoveEvent(message);
        return OnArrangeMouseMove(press, event);
    }
    case WM_LBUTTONUP: {
        ArrangeEvent event = MakeEvent(message);
        return OnArrangeLeftRelease(press, event);
    }
    case WM_CAPTURECHANGED: return OnArrangeCaptureLost(press, message);
    case WM_RBUTTONDOWN: return OnRightPress(message);
    case WM_RBUTTONUP: return OnRightRelease(message);
    case WM_SIZE: OnArrangeResized(g_Hook->scaleCheck); return message.Forward();
    case WM_PAINT: return PaintArrangeView(message);
    default: return message.Forward();
    }
}

LRESULT ArrangeWndProc(WindowMessage& message)
{
    if (g_LiveBehavior)
        return OnLiveMessage(message);
    return message.id == WM_PAINT ? PaintArrangeView(message) : message.Forward();
}

/// A ruler click that ends where it began keeps the edit cursor where the host put it.
LRESULT RulerWndProc(WindowMessage& message)
{
    if (message.id == WM_LBUTTONDOWN) {
        g_Hook->rulerPress = CursorPosition().value_or(POINT{});
    } else if (message.id == WM_LBUTTONUP) {
        const POINT cursor = CursorPosition().value_or(POINT{});
        if (cursor.x == g_Hook->rulerPress.x && cursor.y == g_Hook->rulerPress.y)
            g_ClickOrigin = kRulerClickOrigin;
    }
    return message.Forward();
}

/// Shift on an envelope's curve, or the band beside it with no key but the left button, Ctrl or
/// Shift, shows what a drag would move.
bool IsHintWanted(Zone zone, int keys)
{
    const bool onCurve = zone == Zone::EnvelopeSeg || zone == Zone::EnvelopePoint;
    return (onCurve && IsOneOf(keys, {kShift, kLeftShift, kCtrlShift, kLeftCtrlShift})) ||
           (zone == Zone::EnvelopeSegEdit && IsOneOf(keys, {kNoKeys, kLeft, kCtrl, kLeftShift}));
}

void RunMidiAltOption()
{
    RunInEditor(reaper::MIDIEditor_GetActive(), MidiEditorCommand::AltDragOption);
}

// Returns 1 for a key that was dealt with here and 0 for one that the host should go on with.
int TranslateArrangeKey(const tagMSG& message)
{
    if (message.message != WM_SYSKEYDOWN && message.message != WM_SYSKEYUP)
        return 0;
    const int keys = ReadHeldKeys();
    if (message.wParam == VK_SHIFT && !g_GodMode) {
        if (IsHintWanted(HitTestArrangeZoneAtCursor(), keys))
            g_EnvelopeHint = true;
        else if (!IsOneOf(keys, {kLeftShift, kLeftCtrlShift}))
            g_EnvelopeHint = false;
        InvalidateRect(GetArrangeWindow(), nullptr, FALSE);
        return 1;
    }
    if (message.wParam != VK_MENU)
        return 0;
    const int option = reaper::GetToggleCommandStateEx(
        reaper::kMidiEditorSection, static_cast<int>(MidiEditorCommand::AltDragOption));
    // Alt pressed during a note press that began with the left button alone runs the option's
    // command if the option reads 1. Letting go of Alt runs it again if it then reads 0, which
    // brings the option back for the next drag.
    if (message.message == WM_SYSKEYDOWN) {
        if (keys == kLeftAlt && g_MidiNotePressKeys == kLeft && option == 1)
            RunMidiAltOption();
    } else if (option == 0) {
        RunMidiAltOption();
    }
    return 1;
}

int ArrangeAcceleratorHook(tagMSG* message, reaper::AcceleratorRecord*)
{
    return message
               ? Guarded("the accelerator hook", 0, [&] { return TranslateArrangeKey(*message); })
               : 0;
}

} // namespace

// A scale of 1.25 gives 1, and 1.75 gives 2.
int ScaleStep()
{
    return RoundToInt(GetThemeDpiScale());
}

// A track at row 200 with the item 15 below its top gives 216 at 100 %. The row is negative for a
// track scrolled above the view.
int ItemTopRow(MediaItem* item)
{
    MediaTrack* track = reaper::GetMediaItem_Track(item);
    return GetInt(track, "I_TCPY") + GetInt(item, "I_LASTY") + ScaleStep();
}

// The x in the low word is kept. A negative row survives the cast as 16 bits: -5 becomes 0xFFFB,
// which a signed read of the high word turns back into -5.
LPARAM WithRow(LPARAM lParam, int y)
{
    return MAKELPARAM(LOWORD(lParam), static_cast<WORD>(y));
}

void ApplyHintRule(ArrangeZone zone, int keys, bool keepWhileArmed)
{
    HWND arrange = GetArrangeWindow();
    bool& cleared = g_Hook->hintCleared;
    if (IsHintWanted(zone, keys)) {
        g_EnvelopeHint = true;
        InvalidateRect(arrange, nullptr, TRUE);
        cleared = false;
        return;
    }
    // A drag under way can leave the curve, where the zone alone would switch the hint off.
    const bool dragKeeps = g_EnvelopeDragState == DragState::Dragging ||
                           (keepWhileArmed && g_EnvelopeDragState == DragState::Pressed);
    if (!cleared && !dragKeeps) {
        g_EnvelopeHint = false;
        InvalidateRect(arrange, nullptr, TRUE);
        cleared = true;
    }
}

void InstallArrangeHooks(std::function<void()> scaleCheck)
{
    g_ArrangeOverlayHwnd = nullptr;
    // The state and `scaleCheck` are in place before the first subclass, because a message may
    // reach the window procedures as soon as they are installed. A window that is not found is
    // passed over and the rest is still set up.
    ArrangeHook& hook = g_Hook.Emplace();
    hook.scaleCheck = std::move(scaleCheck);
    if (HWND arrange = GetArrangeWindow())
        hook.arrange.emplace(arrange, "the arrange view", ArrangeWndProc);
    if (HWND ruler = GetTimelineWindow())
        hook.ruler.emplace(ruler, "the ruler", RulerWndProc);
    CreateTooltipFont();
    hook.accelerator = {.translate = ArrangeAcceleratorHook, .isLocal = true};
    hook.acceleratorRegistration.emplace("<accelerator", &hook.accelerator);
    ApplyArrangeConfigTweaks();
    reaper::Main_OnCommand(kArrangeReadyCommand, 0);
    LoadArrangeCursors();
}

} // namespace orvik
