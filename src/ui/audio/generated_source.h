#pragma once

#include "platform/reaper/audio_interfaces.h"

#include <memory>
#include <mutex>

namespace orvik {

/// Computes the audio of a `GeneratedSource`. `Process` runs on the host's audio thread, under the
/// source's lock; the rest on the interface thread while the source is not playing.
class AudioGenerator {
public:
    virtual ~AudioGenerator() = default;
    virtual bool IsPrepared() const { return false; }
    virtual void Prepare(int /*channels*/, double /*sampleRate*/, int /*blockSize*/) {}
    /// Writes `frames` interleaved frames. Must not allocate.
    virtual void Process(double* samples, int channels, double sampleRate, int frames) = 0;
    virtual void EndOfPlayback() {}
    /// Playback jumped to `seconds`.
    virtual void Reset(double /*seconds*/) {}
};

/// A three-second stereo source that the host can play, whose samples a generator computes.
/// It cannot be copied and builds no peaks.
class GeneratedSource final : public reaper::Implementation<GeneratedSource, PCM_source> {
public:
    explicit GeneratedSource(std::shared_ptr<AudioGenerator> generator)
        : m_dsp{std::move(generator)}
    {}

    PCM_source* Duplicate() override { return nullptr; }
    bool IsAvailable() override { return m_dsp != nullptr; }
    const char* GetType() override { return "ORVIK_GENERATED"; }
    bool SetFileName(const char*) override { return false; }
    int GetNumChannels() override { return 2; }
    double GetSampleRate() override { return 44100.0; }
    double GetLength() override { return 3.0; }
    int PropertiesWindow(HWND__*) override { return 0; }
    /// Silence of the requested length unless the generator is prepared. Allocates nothing.
    void GetSamples(reaper::SampleBlock* block) override;
    void GetPeakInfo(reaper::PeakBlock*) override {}
    void SaveState(ProjectStateContext*) override {}
    int LoadState(const char*, ProjectStateContext*) override { return 0; }
    void Peaks_Clear(bool) override {}
    int PeaksBuild_Begin() override { return 0; }
    int PeaksBuild_Run() override { return 0; }
    void PeaksBuild_Finish() override {}
    /// Answers the host's end-of-playback call.
    int Extended(int call, void*, void*, void*) override;

    AudioGenerator* Generator() const { return m_dsp.get(); }

private:
    std::shared_ptr<AudioGenerator> m_dsp;
    std::mutex m_sourceMutex;
    double m_lastBlockSeconds = 0.0;
    double m_lastBlockLengthSeconds = 0.0;
};

} // namespace orvik
