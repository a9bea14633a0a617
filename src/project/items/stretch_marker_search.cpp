/*
 * Finds stretch markers around a position in a take by binary search, reading markers from the
 * host as it goes.
 */
#include "project/items/stretch_marker_search.h"

#include "platform/reaper/functions.h"

#include <algorithm>
#include <ranges>

namespace orvik {
namespace {

double MarkerPosition(MediaItem_Take* take, int index)
{
    double position = 0.0;
    reaper::GetTakeStretchMarker(take, index, &position, nullptr);
    return position;
}

// Relies on the markers being in ascending order of position. The count is also the index of the
// first marker at or after the position.
int CountMarkersBefore(MediaItem_Take* take, double position)
{
    const auto indices = std::views::iota(0, std::max(reaper::GetTakeNumStretchMarkers(take), 0));
    const auto firstNotBefore = std::ranges::partition_point(
        indices, [&](int index) { return MarkerPosition(take, index) < position; });
    return static_cast<int>(firstNotBefore - indices.begin());
}

} // namespace

std::optional<int> NearestStretchMarkerIndex(MediaItem_Take* take, double position)
{
    const int count = reaper::GetTakeNumStretchMarkers(take);
    if (count <= 0)
        return std::nullopt;
    const int next = CountMarkersBefore(take, position);
    // Past either end both candidates become the same end marker. For markers at 1 and 4 and
    // position 3, the distances are 1 and 2, so the later wins, as it does on a tie.
    const int later = std::min(next, count - 1);
    const int earlier = std::max(next - 1, 0);
    return MarkerPosition(take, later) - position <= position - MarkerPosition(take, earlier)
               ? later
               : earlier;
}

std::optional<int> StretchMarkerIndexBefore(MediaItem_Take* take, double position)
{
    const int count = CountMarkersBefore(take, position);
    // A marker exactly at the position does not count as before it.
    return count > 0 ? std::optional{count - 1} : std::nullopt;
}

} // namespace orvik
