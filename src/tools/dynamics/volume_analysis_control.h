#pragma once

#include "platform/reaper/audio_records.h"
#include "tools/dynamics/volume_analysis.h"
#include "ui/drawn/lice_control.h"

#include <memory>
#include <vector>

namespace orvik {

/// Shows audio with the host's peak renderer, and over it, while `overlay` is set, the peaks of
/// windows as a white line.
class VolumeAnalysisControl : public LiceControl {
public:
    using LiceControl::LiceControl;

    /// The control keeps a share of the samples, so they outlive whoever made them.
    void SetAudio(std::shared_ptr<const std::vector<double>> samples, int channels,
                  std::int64_t frames, double sampleRate);
    void SetAnalysis(std::vector<WindowPeak> windows);

    void Paint(gfx::Bitmap& bitmap) override;
    std::string GetTypeName() const override { return "VolumeAnalysisControl"; }

    bool overlay = true;

private:
    /// The peaks are made again only for new audio or a new width, not for each paint.
    bool HavePeaksFor(int width);

    std::vector<WindowPeak> m_windows;
    std::shared_ptr<const std::vector<double>> m_samples;
    int m_channels = 0;
    std::int64_t m_frames = 0;
    double m_sampleRate = 0.0;
    std::vector<double> m_maxPeaks;
    std::vector<double> m_minPeaks;
    reaper::PeakBlock m_peakTransfer{};
    int m_peaksWidth = 0;
    bool m_havePeaks = false;
};

} // namespace orvik
