#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace orvik {

/// What lies under the pointer in the arrange view.
enum class ArrangeZone : int {
    /// Outside the view.
    Nozone = -1,
    TrackZ,
    EnvelopeLaneZ,
    /// An item's lower part, between its edges.
    SelectZone,
    StartEdgeTop,
    EndEdgeTop,
    StartEdgeBot,
    EndEdgeBot,
    InlineEditor,
    /// An item's upper band, between its edges.
    DragZone,
    FadeZone,
    StrechMarker,
    EnvelopeSeg,
    EnvelopePoint,
    /// The band just above and below an envelope's curve.
    EnvelopeSegEdit,
};

struct ArrangeZoneInfo {
    ArrangeZone zone;
    int priority;
    std::string_view name;
};

/// In the order of the zones' values.
inline constexpr auto g_ArrangeZonePriority = std::to_array<ArrangeZoneInfo>({
    {ArrangeZone::Nozone, -1, "Nozone"},
    {ArrangeZone::TrackZ, 1, "TrackZ"},
    {ArrangeZone::EnvelopeLaneZ, 1, "EnvelopeLaneZ"},
    {ArrangeZone::SelectZone, 2, "SelectZone"},
    {ArrangeZone::StartEdgeTop, 4, "StartEdgeTop"},
    {ArrangeZone::EndEdgeTop, 4, "EndEdgeTop"},
    {ArrangeZone::StartEdgeBot, 3, "StartEdgeBot"},
    {ArrangeZone::EndEdgeBot, 3, "EndEdgeBot"},
    {ArrangeZone::InlineEditor, 5, "InlineEditor"},
    {ArrangeZone::DragZone, 2, "DragZone"},
    {ArrangeZone::FadeZone, 5, "FadeZone"},
    {ArrangeZone::StrechMarker, 6, "StrechMarker"},
    {ArrangeZone::EnvelopeSeg, 6, "EnvelopeSeg"},
    {ArrangeZone::EnvelopePoint, 7, "EnvelopePoint"},
    {ArrangeZone::EnvelopeSegEdit, 6, "EnvelopeSegEdit"},
});

constexpr const ArrangeZoneInfo& GetZoneInfo(ArrangeZone zone)
{
    const int index = static_cast<int>(zone) + 1;
    return g_ArrangeZonePriority[static_cast<std::size_t>(index)];
}

/// Replaces `zone` by a candidate of higher priority, and tells whether it did. So among equals the
/// first one offered stays.
constexpr bool RaiseZoneCandidate(ArrangeZone candidate, ArrangeZone& zone)
{
    if (GetZoneInfo(candidate).priority <= GetZoneInfo(zone).priority)
        return false;
    zone = candidate;
    return true;
}

} // namespace orvik
