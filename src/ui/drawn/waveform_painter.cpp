/*
 * Copies a source, builds its peaks and has the host draw them. `DuplicateWithPeaks` and
 * `RequestPeaks` do the work on the source, and `WaveformPainter` keeps their results between
 * paints, so painting the same range at the same width again asks the source for no new peaks.
 */
#include "ui/drawn/waveform_painter.h"

#include "platform/reaper/functions.h"
#include "ui/drawn/host_bitmap.h"

#include <algorithm>

namespace orvik {

SharedSource DuplicateWithPeaks(PCM_source* source)
{
    PCM_source* copy = source ? source->Duplicate() : nullptr;
    if (!copy)
        return nullptr;
    SharedSource shared{copy, reaper::HostObjectDeleter{}};
    // Zero means that there is nothing to build. Otherwise the caller waits here until a step
    // reports 0.
    if (shared->PeaksBuild_Begin() != 0) {
        while (shared->PeaksBuild_Run() != 0) {
        }
        shared->PeaksBuild_Finish();
    }
    return shared;
}

void RequestPeaks(PCM_source& source, reaper::PeakBlock& block, double startSeconds,
                  double endSeconds, int width, std::vector<double>& minima,
                  std::vector<double>& maxima)
{
    block = {};
    block.startSeconds = startSeconds;
    // The range must not be empty, as its length is the divisor: 800 columns over 4 seconds ask
    // for 200 peaks a second.
    block.peaksPerSecond = width / (endSeconds - startSeconds);
    block.points = width;
    block.channels = source.GetNumChannels();
    block.sampleRate = source.GetSampleRate();
    block.maxima = maxima.data();
    block.minima = minima.data();
    block.minimaUsed = 1;
    source.GetPeakInfo(&block);
}

WaveformPainter::WaveformPainter(int width)
    : m_minPeaks(static_cast<std::size_t>(std::max(width, 0))),
      m_maxPeaks(static_cast<std::size_t>(std::max(width, 0)))
{}

void WaveformPainter::SetSource(PCM_source* source)
{
    m_source = DuplicateWithPeaks(source);
    // `Paint` rejects widths below 1, so 0 matches no request and forces fresh peaks.
    m_cachedWidth = 0;
    m_cachedStart = m_cachedEnd = 0.0;
}

bool WaveformPainter::Paint(gfx::Bitmap& bitmap, double startSeconds, double endSeconds, int width,
                            int height)
{
    if (!m_source || width < 1 || !(endSeconds > startSeconds))
        return false;
    const int channels = m_source->GetNumChannels();
    if (channels < 1)
        return false;
    // The transfer block points into the buffers, which is why they are resized only here, right
    // before it is filled again.
    if (width != m_cachedWidth || startSeconds != m_cachedStart || endSeconds != m_cachedEnd) {
        const auto needed = static_cast<std::size_t>(channels) * width;
        if (m_maxPeaks.size() < needed) {
            m_minPeaks.resize(needed);
            m_maxPeaks.resize(needed);
        }
        RequestPeaks(*m_source, m_peakTransfer, startSeconds, endSeconds, width, m_minPeaks,
                     m_maxPeaks);
        m_cachedWidth = width;
        m_cachedStart = startSeconds;
        m_cachedEnd = endSeconds;
    }
    HostBitmapView target{bitmap};
    reaper::GetPeaksBitmap(&m_peakTransfer, 1.0, width, height, &target);
    return true;
}

} // namespace orvik
