#include "live_import/warp_markers.h"

#include "live_import/xml_readers.h"

#include <algorithm>
#include <iterator>

namespace orvik::live {

std::vector<WarpMarker> ReadWarpMarkers(pugi::xml_node warpMarkers)
{
    std::vector<WarpMarker> markers;
    for (const pugi::xml_node marker : warpMarkers.children("WarpMarker"))
        markers.push_back({ReadBeats(marker, "BeatTime"), ReadNumber(marker, "SecTime")});
    std::ranges::stable_sort(markers, {}, &WarpMarker::beat);
    const auto repeated = std::ranges::unique(markers, {}, &WarpMarker::beat);
    markers.erase(repeated.begin(), repeated.end());
    return markers;
}

WarpMap::WarpMap(std::vector<WarpMarker> markers, double secondsPerBeat)
    : markers_(std::move(markers)), secondsPerBeat_(secondsPerBeat)
{}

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
    const double slope = (to.sampleSeconds - from.sampleSeconds) / (to.beat - from.beat);
    return from.sampleSeconds + (beat - from.beat) * slope;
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
    if (markers_.size() < 3)
        return {};
    const std::span<const WarpMarker> inner{markers_.begin() + 1, markers_.end() - 1};
    const auto first = std::ranges::upper_bound(inner, firstBeat, {}, &WarpMarker::beat);
    const auto last = std::ranges::lower_bound(first, inner.end(), lastBeat, {}, &WarpMarker::beat);
    return {first, last};
}

} // namespace orvik::live
