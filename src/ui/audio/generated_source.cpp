/*
 * Serves the host's requests for samples by handing each block to a generator, over a buffer
 * already filled with silence. The start and length of the last block are kept, under the lock, to
 * tell steady playback from a jump, which resets the generator before it computes.
 */
#include "ui/audio/generated_source.h"

#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

constexpr int kEndOfPlaybackCall = 0x90007;
constexpr double kContinuityTolerance = 1e12;

} // namespace

void GeneratedSource::GetSamples(reaper::SampleBlock* block)
{
    const std::scoped_lock lock{m_sourceMutex};
    const int frames = std::max(block->frames, 0);
    std::fill_n(block->samples, static_cast<std::size_t>(frames) * std::max(block->channels, 0),
                0.0);
    if (m_dsp && m_dsp->IsPrepared() && block->sampleRate > 0) {
        // A block continues the previous one when it starts where that one ended.
        const double expected = m_lastBlockSeconds + m_lastBlockLengthSeconds;
        const double start = block->startSeconds;
        // Compares relative to the smaller time, to about one part in 1e12. Equal times never
        // reset, so a first block at 0 does not either; a block at 2 s when 1 s was expected does.
        if (std::min(std::abs(start), std::abs(expected)) <
            std::abs(expected - start) * kContinuityTolerance)
            m_dsp->Reset(start);
        m_dsp->Process(block->samples, block->channels, block->sampleRate, frames);
    }
    block->framesWritten = frames;
    // Recorded even when the generator did not run, so continuity is judged by the host's last
    // request.
    m_lastBlockSeconds = block->startSeconds;
    m_lastBlockLengthSeconds = block->sampleRate > 0 ? frames / block->sampleRate : 0.0;
}

int GeneratedSource::Extended(int call, void*, void*, void*)
{
    if (call != kEndOfPlaybackCall || !m_dsp)
        return 0;
    m_dsp->EndOfPlayback();
    return 1;
}

} // namespace orvik
