#pragma once

#include "platform/reaper/audio_records.h"
#include "platform/reaper/interfaces.h"

#include <functional>

namespace standin {

/// Fills a peak request from a reader of interleaved samples at `sampleRate`: the largest and
/// smallest value of each channel over each point's span.
using SampleReader = std::function<void(double seconds, int frames, double* target)>;
void FillPeaks(reaper::PeakBlock& block, double sampleRate, const SampleReader& read);

/// How many peak requests, of sources and of `CalculatePeaks`, have been answered. Any thread.
[[nodiscard]] int PeakRequestCount();

/// Draws peaks as the host does: a lane for each channel, each column from its minimum to its
/// maximum, over a dark background.
void DrawPeaks(const reaper::PeakBlock& peaks, double maxAmplitude, int width, int height,
               reaper::HostBitmap& bitmap);

} // namespace standin
