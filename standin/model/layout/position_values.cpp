/*
 * Answers queries for layout values by parameter name, computing them on request from the row,
 * lane and panel functions. A name that is not known gives no value, which differs from the 0 that
 * a hidden track's height gives.
 */
#include "model/host.h"
#include "model/layout/lanes.h"
#include "model/layout/layout.h"
#include "model/layout/track_panel.h"

#include <fmt/format.h>

// The layout under the names that the host's parameter functions give it.

namespace standin {
namespace {

constexpr std::string_view kRectPrefix = "P_UI_RECT:";

std::optional<double> LastDrawnValue(Span span, std::string_view name)
{
    // The top counts from the top of the track, not of the view. A take that is not shown has a
    // height of 0.
    if (name == "I_LASTY")
        return span.top;
    if (name == "I_LASTH")
        return span.height;
    return std::nullopt;
}

} // namespace

std::optional<double> Layout::Value(const Track& track, std::string_view name)
{
    // This is relative to the arrange view, so it turns negative when the track is scrolled past
    // the top.
    if (name == "I_TCPY")
        return TrackY(track);
    if (name == "I_TCPSCREENY")
        return BoundsOf(track).y;
    if (name == "I_TCPH")
        return TrackHeight(host_, track);
    if (name == "I_WNDH")
        return TrackHeightWithLanes(host_, track);
    return std::nullopt;
}

std::optional<double> Layout::Value(const Item& item, std::string_view name)
{
    return LastDrawnValue(ItemSpan(host_, item), name);
}

std::optional<double> Layout::Value(const Take& take, std::string_view name)
{
    return LastDrawnValue(TakeSpan(host_, take), name);
}

std::optional<double> Layout::Value(const Envelope& envelope, std::string_view name)
{
    // An envelope that is not visible has an empty lane, so each of these names then answers 0. A
    // lane of 30 rows at 100 has its used rows at 104, 22 high.
    const EnvelopeLane lane = LaneOf(host_, envelope);
    if (name == "I_TCPY")
        return lane.span.top;
    if (name == "I_TCPH")
        return lane.span.height;
    if (name == "I_TCPY_USED")
        return lane.Used().top;
    if (name == "I_TCPH_USED")
        return lane.Used().height;
    return std::nullopt;
}

std::optional<std::string> Layout::Text(const Track& track, std::string_view name)
{
    if (!name.starts_with(kRectPrefix))
        return std::nullopt;
    // What follows the prefix is the control's name. A control that is not shown still gives a
    // text, that of an empty rectangle.
    const Rect rect = PanelControlBounds(host_, track, name.substr(kRectPrefix.size()));
    return fmt::format("{} {} {} {}", rect.x, rect.y, rect.width, rect.height);
}

} // namespace standin
