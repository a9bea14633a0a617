#pragma once

#include <pugixml.hpp>

#include <vector>

namespace orvik::live {

/// Pins a moment of the sample to a beat of the clip.
struct WarpMarker {
    double beat = 0.0;
    double sampleSeconds = 0.0;
};

/// The markers in order of beat. Live follows a marker with a second one 1/32 beat later, only to
/// hold the tempo from there on: of markers that close, the earliest stays.
std::vector<WarpMarker> ReadDistinctWarpMarkers(pugi::xml_node warpMarkers);

/// The playback rate that brings a sample of one steady tempo, which has exactly two markers, to
/// the project's. 1 for any other. Throws when the tempo is needed and is not positive.
double ComputeWarpRate(pugi::xml_node warpMarkers, double bpm);

} // namespace orvik::live
