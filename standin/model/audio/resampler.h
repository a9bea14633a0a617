#pragma once

#include "platform/reaper/audio_interfaces.h"

#include <vector>

namespace standin {

/// The host's resampler, by linear interpolation. Any thread, one at a time.
class LinearResampler final : public reaper::Implementation<LinearResampler, reaper::Resampler> {
public:
    void SetRates(double inputRate, double outputRate) override;
    void Reset() override;
    double GetCurrentLatency() override { return 0; }
    int ResamplePrepare(int outputFrames, int channels, double** input) override;
    int ResampleOut(double* output, int inputFrames, int outputFrames, int channels) override;
    int Extended(int call, void* first, void*, void*) override;

    /// What the last set-mode call chose; -1 for the project's default.
    int mode = -1;

private:
    double inputRate_ = 44100;
    double outputRate_ = 44100;
    int channels_ = 0;
    /// Interleaved input that is not used up yet; `position` counts frames into it.
    std::vector<double> pending_;
    int pendingFrames_ = 0;
    double position_ = 0;
};

/// The names of the modes that the host offers, in their order.
[[nodiscard]] const char* ResampleModeName(int index);

} // namespace standin
