#pragma once

#include "platform/gfx/bitmap.h"
#include "platform/reaper/audio_interfaces.h"

#include <memory>
#include <vector>

namespace orvik {

/// Owns a copy of a source, whatever made the source.
using SharedSource = std::shared_ptr<PCM_source>;

/// A copy of `source`, with its peaks built; empty for null or a source that cannot be copied.
SharedSource DuplicateWithPeaks(PCM_source* source);

/// Draws the peaks of a source with the host's own renderer. Interface thread only.
class WaveformPainter {
public:
    /// The buffers start with room for `width` columns.
    explicit WaveformPainter(int width);

    /// Keeps a copy of `source`; null, or one that cannot be copied, leaves no source.
    void SetSource(PCM_source* source);
    PCM_source* GetSource() const { return m_source.get(); }

    /// Draws `startSeconds` to `endSeconds` of the source over the bitmap's top left. False without
    /// a source of audio or a range to show.
    bool Paint(gfx::Bitmap& bitmap, double startSeconds, double endSeconds, int width, int height);

private:
    SharedSource m_source;
    std::vector<double> m_minPeaks;
    std::vector<double> m_maxPeaks;
    int m_cachedWidth = 0;
    double m_cachedStart = 0.0;
    double m_cachedEnd = 0.0;
    reaper::PeakBlock m_peakTransfer{};
};

/// Fills `block` to ask `source` for `width` columns of `startSeconds` to `endSeconds`, into
/// buffers that hold that many columns of each channel.
void RequestPeaks(PCM_source& source, reaper::PeakBlock& block, double startSeconds,
                  double endSeconds, int width, std::vector<double>& minima,
                  std::vector<double>& maxima);

} // namespace orvik
