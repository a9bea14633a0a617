#pragma once

#include "arrange/arrange_keys.h"
#include "platform/reaper/edit_scopes.h"
#include "platform/reaper/types.h"
#include "platform/win32/subclass.h"
#include "project/geometry/arrange_zone.h"

#include <optional>
#include <vector>

// The arrange view's own handling of the mouse, one gesture at a time, from the press to the
// release. Interface thread only.

namespace orvik {

/// Bits of the host's "projshowgrid" that the arrange view's mouse handling sets and clears.
inline constexpr int kGridBit18 = 18;
inline constexpr int kGridBit19 = 19;

enum class ItemDrag { Idle, Armed, Moving, Copying };

/// All that one left press leaves for the moves and the release after it.
struct ArrangePress {
    /// Of the cursor at the press, on the screen. An envelope drag moves its y along.
    POINT point{};
    /// Kept from an earlier press when this one found none. Validate before use.
    MediaItem* item = nullptr;
    ItemDrag itemDrag = ItemDrag::Idle;
    /// Every item of the project at the press, to tell the copies of a Ctrl drag.
    std::vector<MediaItem*> snapshot;
    /// The press on an item's upper band had no modifier but Alt, or Shift with Alt.
    bool plain = false;
    bool ctrl = false;
    bool ctrlInsideRazor = false;
    bool edgeModifiersSwapped = false;

    // A vertical drag of an envelope.
    double dragOffset = 0.0;
    POINT lastDragPoint{};
    POINT savedCursor{};
    std::optional<UndoBlock> envelopeEdit;
    /// On the host's clock: a release at the press point before it deletes the pressed point.
    double pointDeleteDeadline = 0.0;
};

/// What a handler needs of the message and the moment.
struct ArrangeEvent {
    WindowMessage& message;
    ArrangeZone zone;
    int keys;
    /// Of the cursor, on the screen.
    POINT cursor;
};

LRESULT OnArrangeLeftPress(ArrangePress& press, ArrangeEvent& event);
LRESULT OnArrangeMouseMove(ArrangePress& press, ArrangeEvent& event);
LRESULT OnArrangeLeftRelease(ArrangePress& press, ArrangeEvent& event);
/// A menu, a box or another program took the mouse: a drag under way ends as a release ends it.
LRESULT OnArrangeCaptureLost(ArrangePress& press, WindowMessage& message);

/// The client row of the item's top, one step of the interface scale inside it.
int ItemTopRow(MediaItem* item);

/// A mouse message's lParam with another row.
LPARAM WithRow(LPARAM lParam, int y);

/// The interface scale in whole steps, 1 at 100 %.
int ScaleStep();

/// Switches the envelope hint on when the zone and keys want it, and off once when they do not,
/// unless an envelope drag keeps it: one under way, or with `keepWhileArmed` one that is armed.
void ApplyHintRule(ArrangeZone zone, int keys, bool keepWhileArmed);

} // namespace orvik
