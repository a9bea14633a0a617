#pragma once

#include "ui/audio/generated_source.h"
#include "ui/drawn/breakpoint_envelope.h"

namespace orvik {

/// A 440 Hz sine at 0.2, falling from full level to silence over two seconds.
class MyTestAudioDSP final : public AudioGenerator {
public:
    bool IsPrepared() const override { return m_prepared; }
    void Prepare(int channels, double sampleRate, int blockSize) override;
    void Process(double* samples, int channels, double sampleRate, int frames) override;
    void EndOfPlayback() override { m_prepared = false; }
    /// The tone starts again from its beginning.
    void Reset(double) override { m_position = 0.0; }

private:
    double m_position = 0.0;
    bool m_prepared = false;
    int m_channels = 0;
    double m_sampleRate = 0.0;
    breakpoint_envelope m_envelope;
};

enum class PreviewTestMode { Toggle = 0, ShutDown = 1 };

/// Starts or stops the test tone through the host's preview player; `ShutDown` also lets the
/// source go. Interface thread only.
void TogglePreviewTest(PreviewTestMode mode);

} // namespace orvik
