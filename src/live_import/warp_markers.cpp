#include "live_import/warp_markers.h"

#include "live_import/straight_runs.h"
#include "live_import/xml_readers.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace orvik::live {

std::vector<WarpMarker> ReadWarpMarkers(pugi::xml_node warpMarkers)
{
    std::vector<WarpMarker> markers;
    for (const pugi::xml_node marker : warpMarkers.children("WarpMarker"))
        markers.push_back({ReadBeats(marker, "BeatTime"), ReadNumber(marker, "SecTime")});
    std::ranges::stable_sort(markers, {}, &WarpMarker::beat);
    // Live's markers go forward in the sample as in beats, so a marker that would play the sample
    // backwards, hold it still, or rush through it faster than a number can say is left out.
    std::vector<WarpMarker> playable;
    for (const WarpMarker& marker : markers) {
        if (playable.empty()) {
            playable.push_back(marker);
            continue;
        }
        const WarpMarker& last = playable.back();
        const double slope =
            (marker.sampleSeconds - last.sampleSeconds) / (marker.beat - last.beat);
        if (marker.beat > last.beat && slope > 0.0 && std::isfinite(slope))
            playable.push_back(marker);
    }
    return playable;
}

WarpMap::WarpMap(std::vector<WarpMarker> markers, double secondsPerBeat)
    : markers_(std::move(markers)), secondsPerBeat_(secondsPerBeat)
{
    // The last marker ends the last run: past it the slope goes on.
    for (const std::size_t end : StraightRunEnds(markers_.size(), [&](std::size_t i) {
             return SlopeOf(markers_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
         })) {
        if (end + 1 < markers_.size())
            bends_.push_back(markers_[end]);
    }
}

double WarpMap::SampleSecondsAt(double beat) const
{
    if (markers_.empty())
        return beat * secondsPerBeat_;
    if (markers_.size() == 1)
        return markers_[0].sampleSeconds + (beat - markers_[0].beat) * secondsPerBeat_;

    const auto after = std::ranges::upper_bound(markers_, beat, {}, &WarpMarker::beat);
    const auto segmentEnd = std::clamp(after, markers_.begin() + 1, markers_.end() - 1);
    const WarpMarker& from = *std::prev(segmentEnd);
    const WarpMarker& to = *segmentEnd;
    // As a share of the segment, so that a segment too steep for its slope to be a number still
    // holds its markers' own seconds.
    const double share = (beat - from.beat) / (to.beat - from.beat);
    return from.sampleSeconds + share * (to.sampleSeconds - from.sampleSeconds);
}

double WarpMap::SlopeOf(std::vector<WarpMarker>::const_iterator segmentEnd) const
{
    if (markers_.size() < 2)
        return secondsPerBeat_;
    segmentEnd = std::clamp(segmentEnd, markers_.begin() + 1, markers_.end() - 1);
    const WarpMarker& from = *std::prev(segmentEnd);
    return (segmentEnd->sampleSeconds - from.sampleSeconds) / (segmentEnd->beat - from.beat);
}

double WarpMap::SlopeBefore(double beat) const
{
    return SlopeOf(std::ranges::lower_bound(markers_, beat, {}, &WarpMarker::beat));
}

double WarpMap::SlopeAfter(double beat) const
{
    return SlopeOf(std::ranges::upper_bound(markers_, beat, {}, &WarpMarker::beat));
}

std::span<const WarpMarker> WarpMap::BendsBetween(double firstBeat, double lastBeat) const
{
    const auto first = std::ranges::upper_bound(bends_, firstBeat, {}, &WarpMarker::beat);
    const auto last =
        std::ranges::lower_bound(first, bends_.end(), lastBeat, {}, &WarpMarker::beat);
    return {first, last};
}

} // namespace orvik::live
