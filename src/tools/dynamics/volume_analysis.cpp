/*
 * Turns audio into one peak per window, peaks into gains through the user's curve, and gains into
 * new audio. The windows from AnalyzeWindowPeaks feed both PreviewCurve, which only scales the
 * peaks, and ApplyWindowGains, which builds a gain envelope over time and multiplies the samples
 * by it. Both take their gains from GainForPeak, so the preview and the result follow the same
 * rule. A window's place in time is not stored: it follows from its index and the window length.
 */
#include "tools/dynamics/volume_analysis.h"

#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

constexpr double kQuietestPeak = 0.0001;

} // namespace

VolumeAnalysis AnalyzeWindowPeaks(int windowFrames, std::span<const double> samples, int channels,
                                  std::int64_t frames)
{
    // A window of no frames would never move on.
    const int length = std::max(windowFrames, 1);
    VolumeAnalysis analysis{.windowFrames = length};
    if (channels < 1)
        return analysis;
    // Counts only whole frames that the span holds: 10 samples in 2 channels allow at most 5
    // frames.
    frames = std::min<std::int64_t>(frames, static_cast<std::int64_t>(samples.size()) / channels);
    // 10 frames with a length of 4 give windows starting at 0, 4 and 8, the last one 2 frames
    // long.
    for (std::int64_t start = 0; start < frames; start += length) {
        WindowPeak window;
        const std::int64_t end = std::min<std::int64_t>(start + length, frames);
        for (std::int64_t frame = start; frame < end; ++frame) {
            for (int c = 0; c < channels; ++c) {
                const double value = std::abs(samples[frame * channels + c]);
                // The strict comparison keeps the first of equal peaks; a silent window stays at
                // peak 0, offset 0.
                if (value > window.peak) {
                    window.peak = value;
                    window.offset = static_cast<int>(frame - start);
                }
            }
        }
        analysis.windows.push_back(window);
    }
    return analysis;
}

double GainForPeak(const breakpoint_envelope& curve, double peak)
{
    // The curve maps a peak to a target peak: if it gives 0.25 at 0.5, the gain is 0.5. The
    // threshold also keeps the division away from zero.
    return peak > kQuietestPeak ? curve.GetInterpolatedNodeValue(peak) / peak : 0.0;
}

std::vector<WindowPeak> PreviewCurve(const breakpoint_envelope& curve,
                                     const VolumeAnalysis& analysis)
{
    std::vector<WindowPeak> preview;
    preview.reserve(analysis.windows.size());
    for (const WindowPeak& window : analysis.windows)
        preview.push_back({window.peak * GainForPeak(curve, window.peak), 0});
    return preview;
}

ProcessedAudio ApplyWindowGains(const breakpoint_envelope& curve, const VolumeAnalysis& analysis,
                                std::span<const double> samples, int channels, std::int64_t frames,
                                double sampleRate, double tension)
{
    breakpoint_envelope changes{"Volume changes", 0};
    for (std::size_t k = 0; k < analysis.windows.size(); ++k) {
        const WindowPeak& window = analysis.windows[k];
        // The node sits on the loudest frame, not on the window's start: window 2 of 100 frames
        // with offset 50 at 1000 Hz lands at 0.25 s. The analysis must therefore come from the
        // same audio and rate.
        const double seconds =
            (static_cast<double>(k) * analysis.windowFrames + window.offset) / sampleRate;
        changes.nodes.push_back({.x = seconds,
                                 .y = GainForPeak(curve, window.peak),
                                 .shape = kShapeCurved,
                                 .p1 = tension});
    }
    changes.SortNodes();

    ProcessedAudio processed;
    processed.samples.resize(samples.size());
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        const double gain = changes.GetInterpolatedNodeValue(frame / sampleRate);
        for (int c = 0; c < channels; ++c) {
            const std::size_t at = static_cast<std::size_t>(frame) * channels + c;
            const double value = gain * samples[at];
            // Overs are counted per sample and before the clamp: 1.25 raises `overs` by one, may
            // become `largestOver`, and is stored as 1.0.
            if (std::abs(value) > 1.0) {
                ++processed.overs;
                processed.largestOver = std::max(processed.largestOver, std::abs(value));
            }
            processed.samples[at] = std::clamp(value, -1.0, 1.0);
        }
    }
    return processed;
}

} // namespace orvik
