/*
 * Answers peak requests by scanning samples for each channel's extremes, and draws such peaks into
 * a bitmap. FillPeaks sets pointsWritten, which DrawPeaks takes as the number of columns it has
 * data for. In both, the values of a point's channels lie side by side.
 */
#include "model/audio/peaks.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace standin {
namespace {

constexpr std::uint32_t kPeakBackground = 0xFF1E2828;
constexpr std::uint32_t kPeakColour = 0xFF50C878;

std::atomic<int> g_PeakRequests{0};

} // namespace

int PeakRequestCount()
{
    return g_PeakRequests.load();
}

void FillPeaks(reaper::PeakBlock& block, double sampleRate, const SampleReader& read)
{
    // Counted before the checks, so a request that is turned away counts too.
    ++g_PeakRequests;
    // A request that fails the checks thus reports no points.
    block.pointsWritten = 0;
    if (block.points < 1 || block.channels < 1 || block.peaksPerSecond <= 0 || !block.maxima ||
        sampleRate <= 0)
        return;
    const int channels = block.channels;
    std::vector<double> samples;
    for (int point = 0; point < block.points; ++point) {
        const double from = block.startSeconds + point / block.peaksPerSecond;
        const double to = block.startSeconds + (point + 1) / block.peaksPerSecond;
        // At 1000 samples and 8 peaks a second, a point spans 125 frames. When peaks are denser
        // than samples, each point still reads one frame.
        const int frames = std::max(1, static_cast<int>(std::ceil((to - from) * sampleRate)));
        // Zeroed for each point, so that a reader that writes less leaves silence rather than the
        // previous point's samples.
        samples.assign(static_cast<std::size_t>(frames) * channels, 0.0);
        read(from, frames, samples.data());
        for (int c = 0; c < channels; ++c) {
            // Both start beyond any real sample, so the first frame replaces them.
            double high = -1e300;
            double low = 1e300;
            for (int i = 0; i < frames; ++i) {
                high = std::max(high, samples[i * channels + c]);
                low = std::min(low, samples[i * channels + c]);
            }
            block.maxima[point * channels + c] = high;
            if (block.minima)
                block.minima[point * channels + c] = low;
        }
    }
    block.pointsWritten = block.points;
}

void DrawPeaks(const reaper::PeakBlock& peaks, double maxAmplitude, int width, int height,
               reaper::HostBitmap& bitmap)
{
    std::uint32_t* pixels = bitmap.GetPixels();
    // Rows are stepped by the span, which may differ from the width.
    const int span = bitmap.GetRowSpan();
    width = std::min(width, bitmap.GetWidth());
    height = std::min(height, bitmap.GetHeight());
    if (!pixels || width < 1 || height < 1)
        return;
    // The background is painted even when there turn out to be no peaks to draw.
    for (int y = 0; y < height; ++y)
        std::fill_n(pixels + static_cast<std::ptrdiff_t>(y) * span, width, kPeakBackground);
    const int channels = peaks.channels;
    if (channels < 1 || !peaks.maxima || maxAmplitude <= 0)
        return;
    const double lane = static_cast<double>(height) / channels;
    const int columns = std::min(width, peaks.pointsWritten);
    for (int x = 0; x < columns; ++x) {
        for (int c = 0; c < channels; ++c) {
            const double high = peaks.maxima[x * channels + c] / maxAmplitude;
            // Without minima, the column mirrors the maximum about the lane's centre.
            const double low = peaks.minima && peaks.minimaUsed
                                   ? peaks.minima[x * channels + c] / maxAmplitude
                                   : -high;
            const double centre = lane * (c + 0.5);
            // For two channels in a height of 100, the second lane's centre is 75, and peaks of
            // 0.5 and -0.5 at full scale 1 fill rows 62 to 87. The clamp is to the bitmap, so a
            // peak above maxAmplitude reaches into the next lane. Silence still draws one pixel.
            const int top = std::clamp(static_cast<int>(centre - high * lane / 2), 0, height - 1);
            const int bottom = std::clamp(static_cast<int>(centre - low * lane / 2), 0, height - 1);
            for (int y = top; y <= bottom; ++y)
                pixels[static_cast<std::ptrdiff_t>(y) * span + x] = kPeakColour;
        }
    }
}

} // namespace standin
