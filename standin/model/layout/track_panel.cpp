/*
 * Places the controls of a track's panel on the screen from a table of fixed offsets.
 * PanelControls moves the table to the corner that PanelBounds gives, and PanelControlBounds
 * searches its result by name, so both agree on what is shown.
 */
#include "model/layout/track_panel.h"

#include "model/host.h"

#include <algorithm>

namespace standin {
namespace {

/// From the panel's corner.
constexpr PanelControl kControls[] = {
    {"tcp.foldercomp", {6, 4, 14, 16}},  {"tcp.recarm", {24, 4, 18, 16}},
    {"tcp.label", {46, 4, 122, 16}},     {"tcp.mute", {172, 4, 18, 16}},
    {"tcp.solo", {194, 4, 18, 16}},      {"tcp.folder", {6, 26, 14, 16}},
    {"tcp.volume", {24, 26, 144, 16}},   {"tcp.pan", {172, 26, 40, 16}},
    {"tcp.sendlist", {24, 48, 188, 16}},
};

} // namespace

Rect PanelBounds(Host& host, const Track& track)
{
    const Rect panel = host.GetDisplay().TrackPanelBounds();
    const Rect lane = host.layout.BoundsOf(track);
    // The columns come from the panel's window and the rows from the arrange view, so a panel
    // scrolls with its track.
    return {panel.x, lane.y, panel.width, lane.height};
}

std::vector<PanelControl> PanelControls(Host& host, const Track& track)
{
    const Rect panel = PanelBounds(host, track);
    std::vector<PanelControl> controls;
    for (const auto& [name, place] : kControls) {
        // A control must fit entirely: a track of 24 rows shows the first line, which ends at 20,
        // but not the second, which ends at 42.
        if (place.Bottom() <= panel.height)
            controls.push_back(
                {name, {panel.x + place.x, panel.y + place.y, place.width, place.height}});
    }
    return controls;
}

Rect PanelControlBounds(Host& host, const Track& track, std::string_view name)
{
    if (name == "tcp.size")
        return PanelBounds(host, track);
    const std::vector<PanelControl> controls = PanelControls(host, track);
    const auto control = std::ranges::find(controls, name, &PanelControl::name);
    return control == controls.end() ? Rect{} : control->bounds;
}

} // namespace standin
