#include "model/project/playback.h"

#include "model/project/source.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace standin {
namespace {

/// A place in the take's source, and how fast it moves through it for each second of take time.
struct SourcePlace {
    double seconds = 0;
    double rate = 1;
};

/// A guess at the host's law: within a marker's segment the rate moves linearly, by the marker's
/// slope, about the segment's mean, so that the segment still ends on the next marker.
SourcePlace InSegment(const StretchMarker& from, const StretchMarker& to, double takeSeconds)
{
    const double span = to.position - from.position;
    if (span <= 0)
        return {to.sourcePosition, 1};
    const double sourceSpan = to.sourcePosition - from.sourcePosition;
    const double fraction = (takeSeconds - from.position) / span;
    const double slope = from.slope;
    return {
        .seconds = from.sourcePosition + sourceSpan * fraction * (1 - slope + slope * fraction),
        .rate = sourceSpan / span * (1 - slope + 2 * slope * fraction),
    };
}

// A guess at the host: the item's start pins the start offset as a marker would, unless a marker
// lies at or before it, and past the last marker the source runs unstretched from there.
SourcePlace Stretched(const Take& take, double takeSeconds)
{
    std::vector<StretchMarker> markers = take.stretchMarkers;
    if (markers.empty() || markers.front().position > 0)
        markers.insert(markers.begin(), {0, take.startOffset, 0});

    const auto after = std::ranges::upper_bound(markers, takeSeconds, {}, &StretchMarker::position);
    if (after == markers.end())
        return {markers.back().sourcePosition + (takeSeconds - markers.back().position), 1};
    if (after == markers.begin())
        return {after->sourcePosition - (after->position - takeSeconds), 1};
    return InSegment(*std::prev(after), *after, takeSeconds);
}

/// The source's length when it is known, else 0.
double KnownLength(Source& source)
{
    return source.section || source.format ? source.GetLength() : 0;
}

} // namespace

std::optional<TakePlayback> PlaybackAt(const Item& item, double projectSeconds)
{
    if (projectSeconds < item.position || projectSeconds >= item.End())
        return std::nullopt;
    const Take* take = item.ActiveTake();
    if (!take || !take->source || take->source->midi)
        return std::nullopt;
    Source& source = *take->source;

    // A guess at the host: markers sit in take seconds, the item's seconds times the playrate, and
    // name seconds of the source counted from its start, not from the start offset.
    SourcePlace place = Stretched(*take, (projectSeconds - item.position) * take->playrate);
    // A guess at the host: a looping item wraps its source after stretching, so that its markers
    // are not repeated in each pass and may name source seconds counted on through the passes. A
    // section's overlap blends the passes' edges and moves none of them.
    const double length = KnownLength(source);
    if (item.loopsSource && length > 0)
        place.seconds -= std::floor(place.seconds / length) * length;
    else if (place.seconds < 0 || (length > 0 && place.seconds >= length))
        return std::nullopt;

    if (source.section && source.inner) {
        place.seconds += source.section->startPosition;
        const double innerLength = KnownLength(*source.inner);
        if (place.seconds < 0 || (innerLength > 0 && place.seconds >= innerLength))
            return std::nullopt;
    }
    return TakePlayback{.sourceSeconds = place.seconds, .speed = place.rate * take->playrate};
}

} // namespace standin
