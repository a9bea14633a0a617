#pragma once

#include "ui/drawn/breakpoint_envelope.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvik {

/// The loudest sample of a window, over all channels, and the frame within the window where it
/// first occurs.
struct WindowPeak {
    double peak = 0.0;
    int offset = 0;
};

struct VolumeAnalysis {
    std::vector<WindowPeak> windows;
    int windowFrames = 0;
};

/// Cuts interleaved audio into windows of `windowFrames` (at least 1; the last may be shorter).
VolumeAnalysis AnalyzeWindowPeaks(int windowFrames, std::span<const double> samples, int channels,
                                  std::int64_t frames);

/// What the curve makes of a window whose peak is `peak`: the target peak over the peak, and 0 for
/// windows of 0.0001 and quieter.
double GainForPeak(const breakpoint_envelope& curve, double peak);

/// The peaks that the curve would leave, at offset 0.
std::vector<WindowPeak> PreviewCurve(const breakpoint_envelope& curve,
                                     const VolumeAnalysis& analysis);

struct ProcessedAudio {
    /// Interleaved, as long as the input.
    std::vector<double> samples;
    /// Samples that the gain drove past full scale, and the largest of them before the limit.
    int overs = 0;
    double largestOver = 0.0;
};

/// Applies the gain of each window, moving from one window's gain to the next along curves of
/// `tension`, and limits the result to full scale.
ProcessedAudio ApplyWindowGains(const breakpoint_envelope& curve, const VolumeAnalysis& analysis,
                                std::span<const double> samples, int channels, std::int64_t frames,
                                double sampleRate, double tension);

} // namespace orvik
