#pragma once

#include "platform/reaper/audio_interfaces.h"

#include <vector>

namespace standin {

/// The host's pitch shifter, as two crossfaded read heads that glide through a short delay line:
/// the pitch changes and the length does not. Any thread, one at a time.
class DelayLinePitchShifter final
    : public reaper::Implementation<DelayLinePitchShifter, reaper::PitchShifter> {
public:
    void SetSampleRate(double rate) override { sampleRate_ = rate; }
    void SetChannels(int channels) override;
    void SetShift(double ratio) override { shift_ = ratio; }
    void SetFormantShift(double) override {}
    /// The stand-in keeps the length: only a tempo of 1 is modelled.
    void SetTempo(double ratio) override;
    void Reset() override;
    double* GetBuffer(int frames) override;
    void BufferDone(int frames) override;
    void FlushSamples() override {}
    bool IsReset() override { return received_ == 0; }
    int GetSamples(int frames, double* output) override;
    void SetQuality(int) override {}

private:
    [[nodiscard]] double InputAt(double frame, int channel) const;

    double sampleRate_ = 44100;
    int channels_ = 1;
    double shift_ = 1;
    /// Every frame received, interleaved, and room for the next buffer after them.
    std::vector<double> input_;
    std::int64_t received_ = 0;
    std::int64_t produced_ = 0;
    double delay_ = 0;
};

} // namespace standin
