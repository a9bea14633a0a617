/*
 * Draws the samples through the host's peak functions and lays the window peaks over them as a
 * line. SetAudio only stores the data and marks the peaks as stale; the next Paint has
 * HavePeaksFor compute them for the bitmap's width. SetAnalysis changes just the line, so it
 * leaves the computed peaks alone.
 */
#include "tools/dynamics/volume_analysis_control.h"

#include "platform/reaper/functions.h"
#include "ui/drawn/host_bitmap.h"

namespace orvik {
namespace {

constexpr std::size_t kFirstPeaks = 500;

} // namespace

void VolumeAnalysisControl::SetAudio(std::shared_ptr<const std::vector<double>> samples,
                                     int channels, std::int64_t frames, double sampleRate)
{
    m_samples = std::move(samples);
    m_channels = channels;
    // Zero frames without samples keeps Paint from reaching HavePeaksFor, which dereferences
    // `m_samples`.
    m_frames = m_samples ? frames : 0;
    m_sampleRate = sampleRate;
    m_maxPeaks.assign(kFirstPeaks, 0.0);
    m_minPeaks.assign(kFirstPeaks, 0.0);
    m_peakTransfer = {};
    // Width 0 marks the peaks as stale, so the next paint at a real width computes them again.
    m_peaksWidth = 0;
    Repaint();
}

void VolumeAnalysisControl::SetAnalysis(std::vector<WindowPeak> windows)
{
    m_windows = std::move(windows);
    Repaint();
}

bool VolumeAnalysisControl::HavePeaksFor(int width)
{
    // A failure is remembered too: the host is not asked again until the width or the audio
    // changes.
    if (width == m_peaksWidth)
        return m_havePeaks;
    m_peaksWidth = width;
    const auto needed = static_cast<std::size_t>(m_channels) * width;
    // The buffers grow here and never shrink. Resizing can move them, so the pointers in
    // `m_peakTransfer` are set afterwards.
    if (m_maxPeaks.size() < needed) {
        m_maxPeaks.resize(needed);
        m_minPeaks.resize(needed);
    }
    const double seconds = static_cast<double>(m_frames) / m_sampleRate;
    reaper::SampleBlock audio{.sampleRate = m_sampleRate,
                              .channels = m_channels,
                              .frames = static_cast<int>(m_frames),
                              .samples = const_cast<double*>(m_samples->data())};
    m_peakTransfer = {};
    // One peak per pixel column: 2 s of audio at width 400 needs 200 peaks per second.
    m_peakTransfer.peaksPerSecond = width / seconds;
    m_peakTransfer.points = width;
    m_peakTransfer.channels = m_channels;
    m_peakTransfer.maxima = m_maxPeaks.data();
    m_peakTransfer.minima = m_minPeaks.data();
    m_peakTransfer.minimaUsed = 1;
    m_peakTransfer.sampleRate = m_sampleRate;
    m_havePeaks = reaper::CalculatePeaks(&audio, &m_peakTransfer) >= width;
    return m_havePeaks;
}

void VolumeAnalysisControl::Paint(gfx::Bitmap& bitmap)
{
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    // The checks come first because HavePeaksFor divides by the sample rate and by the length in
    // seconds.
    if (m_frames > 0 && m_channels > 0 && m_sampleRate > 0 && HavePeaksFor(width)) {
        HostBitmapView target{bitmap};
        reaper::GetPeaksBitmap(&m_peakTransfer, 1.0, width, height, &target);
    } else {
        bitmap.GetCanvas().Clear(gfx::kOpaque);
    }
    const auto count = static_cast<int>(m_windows.size());
    if (!overlay || count < 2)
        return;
    gfx::Canvas canvas = bitmap.GetCanvas();
    // Each point stands at the left edge of its window's share of the width: 4 windows over 400
    // pixels put points at 0, 100, 200 and 300. Peak 1 is drawn at the top and peak 0 at the
    // bottom.
    const double step = static_cast<double>(width) / count;
    for (int i = 0; i + 1 < count; ++i) {
        canvas.DrawLine({step * i, height * (1 - m_windows[i].peak)},
                        {step * (i + 1), height * (1 - m_windows[i + 1].peak)},
                        {.color = 0xFFFFFFFF});
    }
}

} // namespace orvik
