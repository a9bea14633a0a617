#pragma once

#include "model/display.h"
#include "model/project/track.h"

#include <string_view>

namespace standin {

class Host;

/// What lies under a point of the arrange view or the track panel.
struct Hit {
    Track* track = nullptr;

    /// Set in an envelope's own lane.
    Envelope* envelope = nullptr;

    /// The host's name for it: "arrange", "tcp.mute", "envcp"... Empty outside both windows.
    std::string_view thing;
};

[[nodiscard]] Hit HitTest(Host& host, Point screen);

/// The topmost item under a point, a label above it included; null when there is none.
[[nodiscard]] Item* ItemAt(Host& host, Point screen, bool allowLocked = true);

/// The take of `item` whose lane a point is in, else its active one.
[[nodiscard]] Take* TakeAt(Host& host, const Item& item, Point screen);

} // namespace standin
