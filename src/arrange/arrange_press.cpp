/*
 * Decides what a left press in the arrange view does, from the zone, the exact keys held and the
 * item found. `OnArrangeLeftPress` records the press, writes the host's mouse modifiers and passes
 * on to the handler for the selecting zones, an item's upper band, its edges or an envelope. The
 * handlers change selection, razor areas and modifiers around `Forward`, and what stands before
 * that call is what the host sees when it handles the press. What they leave in `ArrangePress` and
 * `g_EnvelopeDragState` is there for the moves and the release that follow.
 */
#include "arrange/arrange_gesture.h"
#include "arrange/arrange_selection.h"
#include "arrange/arrange_state.h"
#include "arrange/item_look.h"
#include "arrange/mouse_modifiers.h"
#include "arrange/razor_commands.h"
#include "arrange/show_in_midi_editor.h"
#include "base/numbers.h"
#include "core/host/config_variables.h"
#include "core/host/host_windows.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/host_state.h"
#include "platform/reaper/properties.h"
#include "project/envelopes/envelope_hit_test.h"
#include "project/envelopes/envelope_registry.h"
#include "project/geometry/arrange_hit_test.h"
#include "project/geometry/arrange_mouse.h"
#include "project/geometry/arrange_rects.h"
#include "project/geometry/screen_points.h"
#include "project/geometry/snapping.h"
#include "project/items/all_items.h"
#include "project/items/fixed_lanes.h"
#include "project/items/item_queries.h"
#include "project/razor/razor_cache.h"
#include "project/razor/razor_paint_cache.h"
#include "project/razor/razor_view.h"

#include <array>
#include <cmath>

namespace orvik {
namespace {

using Zone = ArrangeZone;

constexpr const char* kExtSection = "Orvik";
constexpr const char* kBottomHalfKey = "Click On Bottom Half";
constexpr const char* kShowGrid = "projshowgrid";
// Added to the host's clock at the press: a point pressed at 10.0 seconds has its deadline at
// 10.5.
constexpr double kPointDeleteSeconds = 0.5;
constexpr double kFixedLaneTolerance = 0.003;

// Written at each left press outside God Mode, before the zone is acted on. Handlers that need
// other assignments for one press lay them over these afterwards.
constexpr MouseModifierSetting kPressModifiers[] = {
    {"MM_CTX_ITEM_CLK", 1, "29"},
    {"MM_CTX_ITEM_CLK", 2, "20"},
    {"MM_CTX_ITEMLOWER_CLK", 0, "40289"},
    {"MM_CTX_ITEMLOWER", 0, "62"},
    {"MM_CTX_ITEMLOWER", 1, "64"},
    {"MM_CTX_ITEMLOWER", 2, "64"},
    {"MM_CTX_ITEMLOWER", 4, "63"},
    {"MM_CTX_ITEMEDGE", 0, "21"},
    {"MM_CTX_ITEMEDGE", 1, "23"},
    {"MM_CTX_ITEMEDGE", 2, "23"},
    {"MM_CTX_ITEMEDGE", 4, "22"},
    {"MM_CTX_TRACK", 0, "25"},
    {"MM_CTX_TRACK", 1, "27"},
    {"MM_CTX_TRACK", 2, "27"},
    {"MM_CTX_TRACK", 3, "27"},
    {"MM_CTX_TRACK", 4, "26"},
    {"MM_CTX_TRACK", 6, "0"},
    {"MM_CTX_TRACK", 7, "0"},
};

// Laid over `kPressModifiers` for a press on an edge. The entries 0, 1 and 4 replace those of that
// table until the next left press writes them back; 3, 6 and 7 occur only here.
constexpr MouseModifierSetting kEdgePressModifiers[] = {
    {"MM_CTX_ITEMEDGE", 0, "1"}, {"MM_CTX_ITEMEDGE", 1, "2"},  {"MM_CTX_ITEMEDGE", 3, "0"},
    {"MM_CTX_ITEMEDGE", 4, "3"}, {"MM_CTX_ITEMEDGE", 6, "11"}, {"MM_CTX_ITEMEDGE", 7, "0"},
};

bool IsSelectionZone(Zone zone)
{
    return zone == Zone::TrackZ || zone == Zone::EnvelopeLaneZ || zone == Zone::SelectZone ||
           zone == Zone::StartEdgeBot || zone == Zone::EndEdgeBot;
}

void Select(MediaItem* item, bool selected = true)
{
    reaper::SetMediaItemSelected(item, selected);
}

void SetGridBitIfClear(int bit)
{
    // A variable that the host does not have is passed over, and a bit that is already set causes
    // no write.
    if (const std::optional<int> flags = FindConfigInt(kShowGrid); flags && !IsBitSet(*flags, bit))
        SetConfigInt(kShowGrid, SetBit(*flags, bit));
}

/// An item that does not fill its lane's height gets the press at its top row.
bool IsFreelyPlaced(MediaItem* item)
{
    constexpr int kFixedItemLanes = 2;
    // The exact comparison with 0 and 1 singles out the item that fills its lane. One with Y 0.5
    // and H 0.5 counts as freely placed.
    return GetInt(reaper::GetMediaItem_Track(item), "I_FREEMODE") == kFixedItemLanes &&
           (GetNumber(item, "F_FREEMODE_Y") != 0.0 || GetNumber(item, "F_FREEMODE_H") != 1.0);
}

LPARAM FreelyPlacedRow(MediaItem* item, LPARAM lParam)
{
    return IsFreelyPlaced(item) ? WithRow(lParam, ItemTopRow(item)) : lParam;
}

/// The lower part of an item and empty lanes select, or move the edit cursor.
LRESULT ClickSelectionZone(ArrangePress& press, ArrangeEvent& event, MediaItem* item)
{
    WindowMessage& message = event.message;
    // Both bits are set before the host sees the press, and only where they are clear.
    SetGridBitIfClear(kGridBit19);
    SetGridBitIfClear(kGridBit18);
    const bool shifted = event.keys == kLeftShift || event.keys == kLeftShiftAlt;

    if (event.zone == Zone::SelectZone) {
        if (!item) {
            message.Forward();
            return 0;
        }
        LPARAM lParam = message.lParam;
        MediaTrack* track = reaper::GetMediaItem_Track(item);
        const int top = GetInt(track, "I_TCPY");
        // With the track at row 100, the item 20 below its top and 60 high, the centre is row 150.
        // A press at row 130 then reaches the host at row 151 at 100 %.
        const int centre = top + GetInt(item, "I_LASTY") + GetInt(item, "I_LASTH") / 2;
        // The host takes a press above the centre for one on the label row; the x stays.
        if (IsBetween<int>(ScreenToArrangeY(event.cursor), top, centre))
            lParam = WithRow(lParam, centre + ScaleStep());

        g_ClickOrigin = 1;
        // Leaves the pressed item's identity in the host's extended state, for the session only,
        // as the last argument is false. `OnArrangeLeftPress` has blanked the key, so it never
        // names the item of an earlier press. The buffer has room for the 38 characters of a GUID
        // in braces.
        if (const auto* guid = static_cast<const reaper::Guid*>(
                reaper::GetSetMediaItemInfo(item, "GUID", nullptr))) {
            std::array<char, 64> text{};
            reaper::guidToString(guid, text.data());
            if (text[0] != '\0')
                reaper::SetExtState(kExtSection, kBottomHalfKey, text.data(), false);
        }
        // With Shift held the selected track and the edit cursor stay as they are.
        if (!shifted) {
            SelectTrackUnderMouseAndFocus();
            RunCommand(event.keys == kLeftAlt ? HostCommand::MoveEditCursorToMouseWithoutSnap
                                              : HostCommand::MoveEditCursorToMouse);
        }
        // Cleared before the press so that the host starts from nothing, and once more after it,
        // because the host's handling of the press may itself select something.
        RunCommand(HostCommand::UnselectAllItems);
        RunCommand(HostCommand::RemoveTimeSelection);
        ClearAllRazorEdits();
        message.Forward(message.wParam, lParam);
        RunCommand(HostCommand::UnselectAllItems);
        RunCommand(HostCommand::RemoveTimeSelection);
        ClearAllRazorEdits();
        // The host has run its own actions inside `Forward`, and those may have deleted the item,
        // so the pointer is checked before it is used.
        if (IsValid(item))
            ShowItemInOpenMidiEditor(item, true);
        press.plain = false;
        return 0;
    }

    g_ClickOrigin = 0;
    if (shifted) {
        ClearAllRazorEdits();
    } else {
        SelectTrackUnderMouseAndFocus();
        ClearAllRazorEdits();
        if (event.keys == kLeftAlt) {
            RunCommand(HostCommand::MoveEditCursorToMouseWithoutSnap);
        } else if (const std::optional<MouseTime> mouse = TimeUnderMouse()) {
            // The cursor goes to the snapped time without scrolling the view or moving playback.
            // If the mouse is over no time, it stays where it is.
            reaper::SetEditCurPos2(nullptr, DistanceToSnapTarget(mouse->time).time, false, false);
        }
    }
    // Here the selection is cleared only before the press, so whatever the host selects on an
    // empty lane remains.
    RunCommand(HostCommand::UnselectAllItems);
    RunCommand(HostCommand::RemoveTimeSelection);
    press.plain = false;
    message.Forward();
    return 0;
}

/// A plain press on an item's upper band: the item and a razor area over it get selected.
LPARAM PressItemPlainly(ArrangePress& press, MediaItem* item, LPARAM lParam)
{
    g_ClickOrigin = 1;
    press.plain = true;
    SelectTrackUnderMouseAndFocus();
    // Changes `lParam` through the reference. `FreelyPlacedRow` below then keeps that row or sets
    // the same one again.
    const auto switchLook = [&] {
        WantOtherItemLook(ItemLookReason::ItemPress, true);
        lParam = WithRow(lParam, ItemTopRow(item));
    };

    if (!reaper::IsMediaItemSelected(item)) {
        // Read before the razor areas are cleared, as clearing them can change the answer, and the
        // choice further down still needs the old one.
        const bool cached = IsItemInRazorCache(item);
        // An unselected item pressed inside an existing razor area leaves the selection and the
        // area alone, so that the area can be dragged as it is. In all other cases this item
        // replaces both.
        if (!cached || !IsMouseOverRazorArea()) {
            RunCommand(HostCommand::UnselectAllItems);
            ClearAllRazorEdits();
            // Selected before the area is made, since the host's command encloses the items that
            // are selected.
            Select(item);
            if (HasAutoCrossfadeOnLane(item) || ItemMatchesRazorArea(item))
                switchLook();
            else if (!cached)
                RunCommand(HostCommand::EncloseItemsInRazorAreas);
            else
                RazorAreaFromItem(item, false);
        }
        RunCommand(HostCommand::RemoveTimeSelection);
        return FreelyPlacedRow(item, lParam);
    }

    // The item was selected already, so the selection normally stays, and several items can be
    // dragged together. It is dropped only where the item shares its lane and the razor area
    // matches it.
    const bool onLane =
        HasAutoCrossfadeOnLane(item) || IsItemInFixedLaneAt(item, kFixedLaneTolerance);
    if (onLane && ItemMatchesRazorArea(item)) {
        ClearAllRazorEdits();
        RunCommand(HostCommand::UnselectAllItems);
        WantOtherItemLook(ItemLookReason::ItemPress, true);
    }
    return WithRow(lParam, ItemTopRow(item));
}

/// A press on an item's upper band, which may start a move or a copy.
LRESULT PressItem(ArrangePress& press, ArrangeEvent& event, MediaItem* item)
{
    WindowMessage& message = event.message;
    SetMouseModifier({"MM_CTX_ITEM_CLK", 0, "19"});
    // Taken before the host sees the press, so that items which a copy adds later are missing from
    // it and can be told apart.
    press.snapshot = CollectAllItems();
    press.itemDrag = ItemDrag::Armed;

    if (IsOneOf(event.keys, {kLeft, kLeftAlt, kShiftAlt})) {
        // The selection and razor areas are settled while the argument is worked out, so they are
        // ready when the host gets the press.
        message.Forward(message.wParam, PressItemPlainly(press, item, message.lParam));
    } else if (IsOneOf(event.keys, {kLeftCtrl, kLeftCtrlAlt, kLeftCtrlShiftAlt})) {
        g_ClickOrigin = 1;
        press.ctrl = true;
        // Added to the selection without clearing it, so that Ctrl gathers items. Inside an
        // existing razor area no further area is made, and the flag keeps that for the later
        // handlers.
        Select(item);
        if (IsItemInRazorCache(item) && IsMouseOverRazorArea())
            press.ctrlInsideRazor = true;
        else
            RazorAreaFromItem(item, false);
        message.Forward(message.wParam, FreelyPlacedRow(item, message.lParam));
        SelectTrackUnderMouseAndFocus();
        reaper::UpdateItemInProject(item);
    } else if (event.keys == kLeftShift) {
        g_ClickOrigin = 1;
        Select(item);
        RunCommand(HostCommand::EncloseItemsInRazorAreas);
        message.Forward(message.wParam, FreelyPlacedRow(item, message.lParam));
        SelectTrackUnderMouseAndFocus();
    } else {
        // Other combinations go to the host with row and selection untouched, though the drag is
        // armed and the snapshot taken.
        return message.Forward();
    }
    return 0;
}

/// A press on an edge of an item's upper band trims the item, and goes to its middle row so that
/// the host takes it for an edge of the whole item.
LRESULT PressItemEdge(ArrangePress& press, ArrangeEvent& event, MediaItem* item)
{
    WindowMessage& message = event.message;
    g_ClickOrigin = 1;
    press.edgeModifiersSwapped = true;
    ClearAllRazorEdits();
    RunCommand(HostCommand::UnselectAllItems);
    // The only selected item by now, so that the trim does not take others along.
    Select(item);

    const ArrangeHit hit = HitTestArrangeZone(event.cursor);
    SetMouseModifiers(kEdgePressModifiers);
    // The zone in `event` does not tell whether the item has a label, hence the second hit test.
    // An unknown answer counts as having one.
    if (hit.noLabel.value_or(false)) {
        message.Forward();
    } else {
        MediaTrack* track = reaper::GetMediaItem_Track(item);
        const double top = GetNumber(track, "I_TCPY") + GetNumber(item, "I_LASTY");
        const double height = GetNumber(item, "I_LASTH");
        // With the track at row 100, the item 20 below its top and 60 high, the press goes to row
        // 150. If an envelope runs there, the host would take hold of that instead, so the press
        // goes to row 178, two pixels above the item's bottom.
        int y = TruncToInt(top + 0.5 * height);
        POINT middle{message.Point().x, y};
        ClientToScreen(message.window, &middle);
        const Zone there = HitTestArrangeZone(middle).zone;
        if (there == Zone::EnvelopeSeg || there == Zone::EnvelopePoint)
            y = TruncToInt(top + height - 2.0);
        message.Forward(message.wParam, WithRow(message.lParam, y));
    }
    SelectTrackUnderMouseAndFocus();
    return 0;
}

void BeginEnvelopeSegmentDrag(bool segmentMode, std::optional<bool> takeEnvelopeDrag)
{
    EnvelopeModel* model = FindRegisteredEnvelopeModel(g_DragEnvelope);
    if (!model)
        return;
    model->SetSegmentMode(segmentMode);
    // Without a value the model keeps the setting it has. The modes are set before
    // `BeginSegmentDrag`, so that it starts with them in place. An envelope with no registered
    // model is left alone.
    if (takeEnvelopeDrag) {
        if (*takeEnvelopeDrag)
            model->ClearSavedAreaValues();
        model->SetTakeEnvelopeDrag(*takeEnvelopeDrag);
    }
    model->BeginSegmentDrag();
    model->SetDragState(DragState::Pressed);
}

LRESULT PressEnvelope(ArrangePress& press, ArrangeEvent& event)
{
    WindowMessage& message = event.message;
    const Zone zone = event.zone;
    const bool onCurve = zone == Zone::EnvelopeSeg || zone == Zone::EnvelopePoint;
    if (!onCurve && zone != Zone::FadeZone && zone != Zone::StrechMarker &&
        zone != Zone::EnvelopeSegEdit)
        return message.Forward();

    // True when the point is not in a track's media lane, which separates an envelope in a lane of
    // its own from one drawn over the items.
    const bool onLane = HostGetTrackFromPoint(press.point).info != kHitMediaLane;
    // A drag needs Shift on the curve itself, while the band beside it takes the plain button too.
    // One that is under way is not armed again.
    const bool armed =
        ((onCurve && IsOneOf(event.keys, {kLeftShift, kLeftCtrlShift})) ||
         (zone == Zone::EnvelopeSegEdit && IsOneOf(event.keys, {kLeft, kLeftShift}))) &&
        g_EnvelopeDragState != DragState::Dragging;
    if (!armed) {
        if (zone == Zone::EnvelopePoint)
            press.pointDeleteDeadline = NowSeconds() + kPointDeleteSeconds;
        g_ClickOrigin = 1;
        // Only a press in an envelope's own lane and inside a razor area keeps the areas and the
        // selection, so that the host can act on the points in them.
        if (!onLane || !IsMouseOverCachedRazorArea()) {
            ClearAllRazorEdits();
            RunCommand(HostCommand::UnselectAllItems);
            RunCommand(HostCommand::RemoveTimeSelection);
        }
        SelectTrackUnderMouseAndFocus();
        message.Forward();
        return 0;
    }

    // Set before the branches below, which look the model up by it.
    g_DragEnvelope = HitTestArrangeZone(event.cursor).envelope;
    if (!onLane) {
        const EnvelopeModel* model = FindRegisteredEnvelopeModel(g_DragEnvelope);
        // Over the items, the whole segment moves unless the pointer is in a razor area, and the
        // model is told whether its envelope belongs to a take.
        BeginEnvelopeSegmentDrag(!IsMouseOverRazorArea(), model && model->IsTakeEnvelope());
    } else if (!IsMouseOverCachedRazorArea()) {
        BeginEnvelopeSegmentDrag(true, std::nullopt);
    } else if (zone != Zone::EnvelopeSegEdit) {
        // On a curve inside a razor area the host does the work. Nothing has been captured or
        // hidden yet, so there is nothing to undo.
        return message.Forward();
    } else {
        BeginEnvelopeSegmentDrag(false, false);
    }

    // The pointer stays where it is while the drag runs, so that it never meets the screen's edge.
    press.savedCursor = event.cursor;
    SetCapture(message.window);
    g_EnvelopeDragState = DragState::Pressed;
    // In client coordinates, unlike `savedCursor`, which is on the screen; the two must not be
    // mixed.
    press.lastDragPoint = message.Point();
    press.dragOffset = 0.0;
    // Has to be matched by exactly one show when the drag ends, as `ShowCursor` keeps a count. The
    // press is not forwarded, so the host knows nothing of this drag.
    ShowCursor(FALSE);
    return 0;
}

} // namespace

LRESULT OnArrangeLeftPress(ArrangePress& press, ArrangeEvent& event)
{
    WindowMessage& message = event.message;
    if (g_GodMode)
        return message.Forward();

    press.point = event.cursor;
    press.plain = press.ctrl = press.ctrlInsideRazor = false;
    MediaItem* item = HostGetItemFromPoint(event.cursor, true).item;
    if (!item)
        item = FindItemNearPoint(event.cursor);
    if (item)
        press.item = item;

    // Shift extends what is selected, so the track selection stays.
    if (event.zone != Zone::Nozone && !IsOneOf(event.keys, {kLeftShift, kLeftShiftAlt}))
        SelectTrackUnderMouseAndFocus();
    // Comes before the branches, because `PressItem` and `PressItemEdge` replace some of these
    // entries for their own press.
    SetMouseModifiers(kPressModifiers);
    reaper::SetExtState(kExtSection, kBottomHalfKey, "", false);
    SetFocus(message.window);

    if (IsSelectionZone(event.zone)) {
        RunCommand(HostCommand::UnselectEnvelopePoints);
        reaper::UpdateArrange();
        if (event.keys == kLeftCtrlAlt) {
            // Left with Ctrl and Alt is turned into a middle press. The modifier is set first, and
            // the message is posted, so the host meets the two in that order once this press is
            // done.
            SetMouseModifier({"MM_CTX_ARRANGE_MMOUSE", 6, "2"});
            PostMessageW(message.window, WM_MBUTTONDOWN, message.wParam, message.lParam);
            return 0;
        }
        if (IsOneOf(event.keys, {kLeft, kLeftShift, kLeftAlt, kLeftShiftAlt}))
            return ClickSelectionZone(press, event, item);
        if (IsOneOf(event.keys, {kLeftCtrlShift, kLeftCtrlShiftAlt})) {
            ClearAllRazorEdits();
            message.Forward();
            return 0;
        }
    }
    if (!item)
        return PressEnvelope(press, event);
    if (event.zone == Zone::DragZone)
        return PressItem(press, event, item);
    if ((event.zone == Zone::StartEdgeTop || event.zone == Zone::EndEdgeTop) &&
        IsOneOf(event.keys, {kLeft, kLeftShift, kLeftAlt}))
        return PressItemEdge(press, event, item);
    // Also takes what matched nothing above. Left with Ctrl on an item's lower half, for example,
    // is in neither list of keys and is no drag or edge zone, and `PressEnvelope` forwards it
    // because its zone is not one that it handles.
    return PressEnvelope(press, event);
}

} // namespace orvik
