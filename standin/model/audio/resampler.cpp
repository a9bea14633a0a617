/*
 * Converts between sample rates by reading the input at fractional positions and blending the two
 * frames around each. A block takes two calls: `ResamplePrepare` makes room behind the input kept
 * so far and says how many frames to put there, then `ResampleOut` produces the output and drops
 * what is used up. The fractional position carries over between blocks, so they join without a
 * seam.
 */
#include "model/audio/resampler.h"

#include "model/rules.h"

#include <cmath>
#include <cstdint>

namespace standin {
namespace {

constexpr int kSetModeCall = 0x1000;
constexpr const char* kModeNames[] = {"Point sampling", "Linear interpolation", "Sinc, 16 points",
                                      "Sinc, 64 points"};

} // namespace

const char* ResampleModeName(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kModeNames)) ? kModeNames[index]
                                                                         : nullptr;
}

void LinearResampler::SetRates(double inputRate, double outputRate)
{
    // Written as a negation so that NaN is refused too; the old rates stay in force.
    if (!(inputRate > 0) || !(outputRate > 0)) {
        BreakRule("a resampler was given a rate that is not positive");
        return;
    }
    inputRate_ = inputRate;
    outputRate_ = outputRate;
}

void LinearResampler::Reset()
{
    pending_.clear();
    pendingFrames_ = 0;
    position_ = 0;
}

int LinearResampler::ResamplePrepare(int outputFrames, int channels, double** input)
{
    // Frames interleaved for another channel count cannot be read on, so the stream starts over.
    if (channels != channels_) {
        Reset();
        channels_ = channels;
    }
    const double step = inputRate_ / outputRate_;
    // The last output frame also needs the input frame after it. From position 0 at a step of 0.5,
    // four outputs end at 1.5, so `last` is 2 and three frames are needed.
    const auto last = static_cast<int>(std::floor(position_ + (outputFrames - 1) * step)) + 1;
    const int needed = std::max(0, last + 1 - pendingFrames_);
    pending_.resize(static_cast<std::size_t>(pendingFrames_ + needed) * channels);
    *input = pending_.data() + static_cast<std::ptrdiff_t>(pendingFrames_) * channels;
    return needed;
}

int LinearResampler::ResampleOut(double* output, int inputFrames, int outputFrames, int channels)
{
    if (channels != channels_ || inputFrames < 0 ||
        static_cast<std::size_t>(pendingFrames_ + inputFrames) * channels > pending_.size()) {
        BreakRule("ResampleOut was not prepared for that input");
        return 0;
    }
    pendingFrames_ += inputFrames;
    const double step = inputRate_ / outputRate_;
    int written = 0;
    while (written < outputFrames) {
        const auto before = static_cast<int>(std::floor(position_));
        if (before + 1 >= pendingFrames_)
            break;
        const double fraction = position_ - before;
        for (int c = 0; c < channels; ++c) {
            const double a = pending_[static_cast<std::size_t>(before) * channels + c];
            const double b = pending_[static_cast<std::size_t>(before + 1) * channels + c];
            output[static_cast<std::size_t>(written) * channels + c] = a + (b - a) * fraction;
        }
        ++written;
        position_ += step;
    }
    // At a step above 1 the position can pass the end of the input; the excess stays in
    // `position_` and skips into the next block.
    const int usedUp = std::min(static_cast<int>(std::floor(position_)), pendingFrames_);
    pending_.erase(pending_.begin(),
                   pending_.begin() + static_cast<std::ptrdiff_t>(usedUp) * channels);
    pendingFrames_ -= usedUp;
    position_ -= usedUp;
    pending_.resize(static_cast<std::size_t>(pendingFrames_) * channels);
    return written;
}

int LinearResampler::Extended(int call, void* first, void*, void*)
{
    if (call != kSetModeCall)
        return 0;
    mode = static_cast<int>(reinterpret_cast<std::intptr_t>(first));
    return 1;
}

} // namespace standin
