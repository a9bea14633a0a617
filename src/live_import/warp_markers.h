#pragma once

#include <pugixml.hpp>

#include <span>
#include <vector>

namespace orvik::live {

/// Pins a moment of the sample to a beat of the clip.
struct WarpMarker {
    double beat = 0.0;
    double sampleSeconds = 0.0;
};

/// The markers in order of beat, one to a beat, each further into the sample than the one before.
/// Live ends the list with a marker 1/32 beat after the one before it, which gives the slope past
/// the end: it is kept.
std::vector<WarpMarker> ReadWarpMarkers(pugi::xml_node warpMarkers);

/// Where a warped clip's beats lie in its sample: straight from marker to marker, and past the
/// first and the last one in the slope of the segment that they end.
class WarpMap {
public:
    /// `secondsPerBeat` is the slope where there are not two markers to give one.
    WarpMap(std::vector<WarpMarker> markers, double secondsPerBeat);

    [[nodiscard]] double SampleSecondsAt(double beat) const;

    /// Sample seconds per beat just before and just after the beat.
    [[nodiscard]] double SlopeBefore(double beat) const;
    [[nodiscard]] double SlopeAfter(double beat) const;

    /// The markers strictly between the two beats at which the slope changes, in order. A marker
    /// that keeps the slope, as far as its decimals can tell, is none.
    [[nodiscard]] std::span<const WarpMarker> BendsBetween(double firstBeat, double lastBeat) const;

private:
    /// The slope of the segment that ends at `segmentEnd`, which is clamped to one that has two
    /// markers.
    [[nodiscard]] double SlopeOf(std::vector<WarpMarker>::const_iterator segmentEnd) const;

    std::vector<WarpMarker> markers_;
    double secondsPerBeat_;
    /// The inner markers at which the slope changes.
    std::vector<WarpMarker> bends_;
};

} // namespace orvik::live
