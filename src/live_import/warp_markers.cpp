#include "live_import/warp_markers.h"

#include "live_import/tempo_map.h"
#include "live_import/xml_readers.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>

namespace orvik::live {
namespace {

constexpr double kCloseBeats = 1.0 / 32.0;
constexpr double kSlowestRate = 0.001;
constexpr double kFastestRate = 1000.0;

WarpMarker ReadWarpMarker(pugi::xml_node marker)
{
    return {ReadBeats(marker, "BeatTime"), ReadNumber(marker, "SecTime")};
}

struct KeptMarker {
    double sampleSeconds = 0.0;
    int arrival = 0;
};

using KeptByBeat = std::map<double, KeptMarker>;

/// A close marker after the new one gives way to it, and a close one before it turns it away. With
/// both, the one that was kept first is dealt with first.
void KeepIfDistinct(KeptByBeat& kept, const WarpMarker& marker, int arrival)
{
    const auto after = kept.upper_bound(marker.beat);
    const auto before = after == kept.begin() ? kept.end() : std::prev(after);
    const bool isCloseAfter = after != kept.end() && after->first - marker.beat <= kCloseBeats;
    const bool isCloseBefore = before != kept.end() && marker.beat - before->first <= kCloseBeats;

    if (isCloseAfter && (!isCloseBefore || after->second.arrival < before->second.arrival))
        kept.erase(after);
    if (!isCloseBefore)
        kept.emplace(marker.beat, KeptMarker{marker.sampleSeconds, arrival});
}

} // namespace

std::vector<WarpMarker> ReadDistinctWarpMarkers(pugi::xml_node warpMarkers)
{
    KeptByBeat kept;
    int arrival = 0;
    for (const pugi::xml_node marker : warpMarkers.children("WarpMarker"))
        KeepIfDistinct(kept, ReadWarpMarker(marker), arrival++);

    std::vector<WarpMarker> markers;
    markers.reserve(kept.size());
    for (const auto& [beat, marker] : kept)
        markers.push_back({beat, marker.sampleSeconds});
    return markers;
}

double ComputeWarpRate(pugi::xml_node warpMarkers, double bpm)
{
    if (CountChildElements(warpMarkers, "WarpMarker") != 2)
        return 1.0;
    const pugi::xml_node firstElement = warpMarkers.child("WarpMarker");
    WarpMarker first = ReadWarpMarker(firstElement);
    WarpMarker second = ReadWarpMarker(firstElement.next_sibling("WarpMarker"));
    if (first.beat > second.beat)
        std::swap(first, second);

    const double beats = second.beat - first.beat;
    const double sampleSeconds = second.sampleSeconds - first.sampleSeconds;
    if (beats <= 0.0 || sampleSeconds <= 0.0)
        return 1.0;
    if (bpm <= 0.0)
        throw std::runtime_error{"Project BPM must be a positive number."};
    return std::clamp(sampleSeconds / beats / BeatsToSeconds(1.0, bpm), kSlowestRate, kFastestRate);
}

} // namespace orvik::live
