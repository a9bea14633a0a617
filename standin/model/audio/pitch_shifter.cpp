/*
 * Shifts pitch by reading the input through a steadily changing delay, giving one frame out for
 * each frame in. The caller fills GetBuffer, confirms with BufferDone and collects with
 * GetSamples. Two readings half a window apart are crossfaded, which hides the jump when a delay
 * wraps.
 */
#include "model/audio/pitch_shifter.h"

#include "model/rules.h"

#include <cmath>
#include <numbers>

namespace standin {
namespace {

constexpr double kWindowSeconds = 0.04;

} // namespace

void DelayLinePitchShifter::SetChannels(int channels)
{
    if (channels < 1) {
        BreakRule("a pitch shifter was given no channels");
        return;
    }
    channels_ = channels;
    // Samples are interleaved by the channel count, so input stored under the old count cannot be
    // kept.
    Reset();
}

void DelayLinePitchShifter::SetTempo(double ratio)
{
    if (ratio != 1.0)
        BreakRule("the stand-in's pitch shifter does not change the tempo");
}

void DelayLinePitchShifter::Reset()
{
    input_.clear();
    received_ = produced_ = 0;
    delay_ = 0;
}

double* DelayLinePitchShifter::GetBuffer(int frames)
{
    // Input stays stored until Reset, and the new frames go after those received. The resize may
    // move the data, so a pointer from an earlier call no longer holds.
    input_.resize(static_cast<std::size_t>(received_ + std::max(frames, 0)) * channels_);
    return input_.data() + received_ * channels_;
}

void DelayLinePitchShifter::BufferDone(int frames)
{
    if (frames < 0 || static_cast<std::size_t>(received_ + frames) * channels_ > input_.size()) {
        BreakRule("BufferDone was given more frames than GetBuffer had room for");
        return;
    }
    received_ += frames;
}

// Interpolates linearly: frame 2.25 is three quarters of frame 2 and one of frame 3. Outside the
// received input it reads silence.
double DelayLinePitchShifter::InputAt(double frame, int channel) const
{
    if (frame < 0)
        return 0;
    const auto before = static_cast<std::int64_t>(frame);
    const double fraction = frame - static_cast<double>(before);
    const auto sample = [&](std::int64_t at) {
        return at < received_ ? input_[static_cast<std::size_t>(at) * channels_ + channel] : 0.0;
    };
    return sample(before) + (sample(before + 1) - sample(before)) * fraction;
}

int DelayLinePitchShifter::GetSamples(int frames, double* output)
{
    const double window = kWindowSeconds * sampleRate_;
    const int count = static_cast<int>(std::min<std::int64_t>(frames, received_ - produced_));
    for (int i = 0; i < count; ++i, ++produced_) {
        const double now = static_cast<double>(produced_);
        const double second = std::fmod(delay_ + window / 2, window);
        // The gain is 0 where delay_ wraps and 1 half a window later, where the second delay
        // wraps.
        const double firstGain = std::pow(std::sin(std::numbers::pi * delay_ / window), 2);
        for (int c = 0; c < channels_; ++c)
            output[i * channels_ + c] =
                InputAt(now - delay_, c) * firstGain + InputAt(now - second, c) * (1 - firstGain);
        // At a shift of 2 the delay shrinks by one frame per output frame, so reading advances by
        // two. Adding the window keeps fmod from going negative there.
        delay_ = std::fmod(delay_ + (1 - shift_) + window, window);
    }
    return count;
}

} // namespace standin
