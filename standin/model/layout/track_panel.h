#pragma once

#include "model/display.h"

#include <string_view>
#include <vector>

namespace standin {

class Host;
struct Track;

/// A control of a track's panel, under the name that themes give it: "tcp.mute".
struct PanelControl {
    std::string_view name;

    /// On the screen.
    Rect bounds;
};

/// A track's panel on the screen, without its envelope lanes.
[[nodiscard]] Rect PanelBounds(Host& host, const Track& track);

/// The controls for which the track is high enough.
[[nodiscard]] std::vector<PanelControl> PanelControls(Host& host, const Track& track);

/// Empty for a control that is not shown. "tcp.size" is the whole panel.
[[nodiscard]] Rect PanelControlBounds(Host& host, const Track& track, std::string_view name);

} // namespace standin
