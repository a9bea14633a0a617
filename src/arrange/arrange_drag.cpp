/*
 * Carries a left press in the arrange view through mouse moves to its release or to the loss of
 * the mouse. What must last between messages is kept in ArrangePress and in the globals for the
 * envelope drag. A move beyond the click threshold turns an armed item drag into a move or copy,
 * or a pressed envelope into a drag that feeds its model. A release finishes an envelope drag
 * before anything else; otherwise it restores settings and then ends as a click or as an item
 * drag.
 */
#include "arrange/arrange_gesture.h"
#include "arrange/arrange_state.h"
#include "arrange/item_look.h"
#include "arrange/mouse_modifiers.h"
#include "arrange/razor_commands.h"
#include "base/numbers.h"
#include "core/host/config_variables.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/host_state.h"
#include "platform/win32/window_geometry.h"
#include "project/envelopes/envelope_registry.h"
#include "project/geometry/arrange_hit_test.h"
#include "project/geometry/arrange_mouse.h"
#include "project/geometry/snapping.h"
#include "project/items/item_selection.h"
#include "project/razor/razor_cache.h"
#include "project/razor/razor_paint_cache.h"

#include <cstdlib>
#include <utility>

namespace orvik {
namespace {

using Zone = ArrangeZone;

/// The host's own threshold is smaller: a press that moves less is still a click here.
constexpr int kClickReach = 6;
constexpr int kGridFadeDistance = 8;
// Added to or taken from the drag offset once per mouse move, whatever the distance moved.
constexpr double kFineStep = 0.002;
constexpr double kStep = 0.007;
constexpr double kDragScale = 2.5;

bool HasMovedFrom(POINT from, POINT to)
{
    // Each axis is judged alone and the limit itself still counts as a click: 6 pixels right and 6
    // down is a click, 7 right is a drag.
    return std::abs(to.x - from.x) > kClickReach || std::abs(to.y - from.y) > kClickReach;
}

/// The grid shows while the pointer is near it.
void ShowGridNearPointer()
{
    const std::optional<MouseTime> mouse = TimeUnderMouse();
    const std::optional<int> flags = FindConfigInt("projshowgrid");
    if (!mouse || !flags)
        return;
    const bool nearGrid = PixelsToGridSnap(mouse->time) < kGridFadeDistance;
    // The bit hides the grid, so it should be the opposite of nearGrid. The setting is written
    // only when the two are equal: at 7 pixels with the bit set it is cleared, at 8 with the bit
    // clear it is set.
    if (nearGrid == IsBitSet(*flags, kGridBit19))
        SetConfigInt("projshowgrid", SetBitTo(*flags, kGridBit19, !nearGrid));
}

void DragEnvelope(ArrangePress& press, ArrangeEvent& event)
{
    const POINT point = event.message.Point();
    const int dx = point.x - press.lastDragPoint.x;
    const int dy = point.y - press.lastDragPoint.y;
    press.lastDragPoint = point;

    const double step = IsOneOf(event.keys, {kLeftCtrl, kLeftCtrlShift}) ? kFineStep : kStep;
    // Screen y grows downwards, so a pointer below its last height lowers the offset. The sum is
    // kept for the whole drag: three upward moves at the normal step make 0.021, and the model is
    // given 0.0525.
    press.dragOffset += event.cursor.y > press.point.y ? -step : step;
    // Only a mostly vertical move reaches the model; the offset gathered in other moves goes along
    // with the next one that does.
    if (std::abs(dx) < std::abs(dy)) {
        if (EnvelopeModel* model = FindRegisteredEnvelopeModel(g_DragEnvelope))
            model->DragVertically(press.dragOffset * kDragScale);
    }
    // At the window's top or bottom edge the pointer is put back at its saved place, so that the
    // drag does not run out of room.
    if (const std::optional<RECT> window = WndGetWindowRect(event.message.window);
        window && (event.cursor.y <= window->top || event.cursor.y >= window->bottom))
        SetCursorPos(press.savedCursor.x, press.savedCursor.y);
    // From the first drag step on, the press height follows the pointer, so direction is judged
    // from move to move and not from the original press.
    press.point.y = event.cursor.y;
}

/// `holdsMouse` is false once another window has taken the mouse, which must keep it.
LRESULT EndEnvelopeDrag(ArrangePress& press, bool holdsMouse)
{
    // Idle first: giving the mouse back tells the view that it lost it.
    g_EnvelopeDragState = DragState::Idle;
    if (holdsMouse)
        ReleaseCapture();
    SetCursorPos(press.savedCursor.x, press.savedCursor.y);
    // ShowCursor changes a counter, not a flag, so this must run just once per drag. Callers check
    // for Idle first, which the line at the top has already set.
    ShowCursor(TRUE);
    press.dragOffset = 0.0;
    if (EnvelopeModel* model = FindRegisteredEnvelopeModel(g_DragEnvelope))
        model->SetDragState(DragState::Idle);
    // Reset last, so that the model's return to Idle still falls within the edit.
    press.envelopeEdit.reset();
    return 0;
}

void DeleteClickedPoint()
{
    const ArrangeHit hit = HitTestArrangeZone();
    if (!hit.envelope || !hit.pointIndex)
        return;
    // An index of -1 means the envelope's own points, not those of an automation item.
    reaper::DeleteEnvelopePointEx(hit.envelope, -1, *hit.pointIndex);
    reaper::Envelope_SortPoints(hit.envelope);
}

MediaItem* ValidPressedItem(const ArrangePress& press)
{
    // The item may have been deleted between press and release, so the stored pointer is checked
    // before each use.
    return IsValid(press.item) ? press.item : nullptr;
}

LRESULT ReleaseClick(ArrangePress& press, ArrangeEvent& event)
{
    WindowMessage& message = event.message;
    MediaItem* item = ValidPressedItem(press);
    switch (event.zone) {
    case Zone::DragZone:
        // The host handles the release first, so the selection made here has the last word: the
        // pressed item alone, with a razor area made from it.
        if (press.plain && event.keys == kNoKeys) {
            message.Forward();
            RunCommand(HostCommand::UnselectAllItems);
            if (item) {
                reaper::SetMediaItemSelected(item, true);
                reaper::UpdateItemInProject(item);
                RazorAreaFromItem(item, true);
            }
            press.plain = false;
        } else if (press.ctrl && press.ctrlInsideRazor && item && event.keys == kCtrl) {
            // A Ctrl click inside a razor area takes the item out of both the razor edits and the
            // selection.
            message.Forward();
            ExcludeItemFromRazorEdits(item);
            reaper::SetMediaItemSelected(item, false);
            reaper::UpdateItemInProject(item);
            press.ctrl = press.ctrlInsideRazor = false;
        } else {
            message.Forward();
        }
        return 0;
    case Zone::SelectZone:
    case Zone::StartEdgeBot:
    case Zone::EndEdgeBot: {
        // Lives until the return, so it spans both the host's click and the unselecting.
        const RefreshHold hold;
        message.Forward();
        RunCommand(HostCommand::UnselectAllItems);
        return 0;
    }
    default: message.Forward(); return 0;
    }
}

} // namespace

LRESULT OnArrangeMouseMove(ArrangePress& press, ArrangeEvent& event)
{
    WindowMessage& message = event.message;
    if (IsOneOf(event.keys, {kLeft, kLeftShift}))
        ShowGridNearPointer();
    ApplyHintRule(event.zone, event.keys, true);

    // Holds the host's answer if the item drag below has already forwarded this move, so that no
    // move is forwarded twice.
    std::optional<LRESULT> forwarded;
    if (press.itemDrag == ItemDrag::Armed && HasMovedFrom(press.point, event.cursor)) {
        // Leaving Armed makes this block run once per press. The keys held at this moment decide
        // between copy and move; later changes do not.
        press.itemDrag = event.keys == kLeftCtrl ? ItemDrag::Copying : ItemDrag::Moving;
        forwarded = message.Forward();
        RunCommand(HostCommand::RemoveTimeSelection);
        if (MediaItem* item = ValidPressedItem(press))
            reaper::SetMediaItemSelected(item, true);
    }
    if (g_EnvelopeDragState == DragState::Pressed) {
        if (!HasMovedFrom(press.point, event.cursor))
            return forwarded ? *forwarded : message.Forward();
        if (EnvelopeModel* model = FindRegisteredEnvelopeModel(g_DragEnvelope))
            model->SetDragState(DragState::Dragging);
        g_EnvelopeDragState = DragState::Dragging;
        // Opened at the first real movement, so a mere press on an envelope creates no edit. This
        // move only starts the drag and is not passed to the host; the next one changes the
        // envelope.
        press.envelopeEdit.emplace("Edit Envelope", kUndoTracks);
        return 0;
    }
    if (g_EnvelopeDragState == DragState::Dragging) {
        DragEnvelope(press, event);
        return 0;
    }
    return forwarded ? *forwarded : message.Forward();
}

LRESULT OnArrangeLeftRelease(ArrangePress& press, ArrangeEvent& event)
{
    WindowMessage& message = event.message;
    // Whichever way the release goes, the item drag ends with it.
    const ItemDrag itemDrag = std::exchange(press.itemDrag, ItemDrag::Idle);
    WantOtherItemLook(ItemLookReason::ItemPress, false);
    // Pressed counts here too, so a press on an envelope that never became a drag is also cleaned
    // up. The host does not get this release.
    if (g_EnvelopeDragState != DragState::Idle)
        return EndEnvelopeDrag(press, true);

    SetMouseModifier({"MM_CTX_ARRANGE_MMOUSE", 6, "-1"});
    if (event.zone == Zone::TrackZ || event.zone == Zone::SelectZone ||
        event.zone == Zone::DragZone) {
        constexpr int kItemsContext = 1;
        reaper::SetCursorContext(kItemsContext, nullptr);
        MoveEditCursorToRazorStart(false);
    }
    // Stricter than the click threshold: a point is deleted only if the pointer is on the very
    // pixel of the press and the deadline has not passed.
    const bool atPressPoint = event.cursor.x == press.point.x && event.cursor.y == press.point.y;
    if (event.zone == Zone::EnvelopePoint && NowSeconds() < press.pointDeleteDeadline &&
        atPressPoint)
        DeleteClickedPoint();
    if (IsOneOf(event.keys, {kCtrl, kShift}) && event.zone == Zone::DragZone) {
        g_RazorCache = BuildRazorCache();
        SelectItemsInRazorAreas(true);
    }
    // The exchange clears the flag, so the edge modifiers are written back once for each swap.
    if (std::exchange(press.edgeModifiersSwapped, false)) {
        constexpr MouseModifierSetting kEdgeModifiers[] = {
            {"MM_CTX_ITEMEDGE", 0, "21"},
            {"MM_CTX_ITEMEDGE", 1, "23"},
            {"MM_CTX_ITEMEDGE", 2, "23"},
            {"MM_CTX_ITEMEDGE", 4, "22"},
        };
        SetMouseModifiers(kEdgeModifiers);
    }
    // Comes after the restoring above, which must happen in this mode as well; the click and undo
    // handling below is skipped.
    if (g_GodMode)
        return message.Forward();
    // Only the distance at release counts, so a drag brought back to within 6 pixels of the press
    // ends as a click.
    if (!HasMovedFrom(press.point, event.cursor))
        return ReleaseClick(press, event);

    if (itemDrag == ItemDrag::Moving) {
        const UndoBlock undo{"Move", kUndoItems};
        // A move selects before the host handles the release, a copy afterwards, so that items
        // added by the release itself are found too.
        SelectItemsAddedSinceSnapshot(press.snapshot);
        message.Forward();
    } else if (itemDrag == ItemDrag::Copying) {
        const UndoBlock undo{"Copy", kUndoItems};
        message.Forward();
        SelectItemsAddedSinceSnapshot(press.snapshot);
    } else {
        message.Forward();
    }
    return 0;
}

LRESULT OnArrangeCaptureLost(ArrangePress& press, WindowMessage& message)
{
    // Giving up the mouse in EndEnvelopeDrag leads back here, but the state is Idle by then and
    // the message is just forwarded.
    if (g_EnvelopeDragState != DragState::Idle)
        EndEnvelopeDrag(press, false);
    return message.Forward();
}

} // namespace orvik
