/*
 * Plays a generated sine through the host's preview player, driven by one entry function. The
 * first toggle creates a single object that owns both the source and the record from which the
 * host plays; the generator inside the source fills the blocks. Later toggles start and stop
 * playback on the same source, while a shutdown stops playback, deletes the lock and releases the
 * source, in that order.
 */
#include "ui/audio/preview_test.h"

#include "base/numbers.h"
#include "base/until_unload.h"
#include "platform/reaper/functions.h"

#include <cmath>

#include <windows.h>

namespace orvik {
namespace {

constexpr double kFrequency = 440.0;
constexpr double kAmplitude = 0.2;

using SharedGeneratedSource = std::shared_ptr<GeneratedSource>;

/// The host reads the record, and takes its lock, while the preview plays.
class PreviewTest : Pinned {
public:
    ~PreviewTest() { Stop(); }

    void Toggle()
    {
        // Source and lock are made once and kept across toggles. The lock must be initialised
        // before the record reaches `PlayPreview`.
        if (!m_source) {
            m_source =
                SharedGeneratedSource{new GeneratedSource{std::make_shared<MyTestAudioDSP>()},
                                      reaper::HostObjectDeleter{}};
            m_record.source = m_source.get();
            m_record.volume = 1.0;
            m_record.loop = true;
            InitializeCriticalSection(Lock());
            m_lockReady = true;
        }
        AudioGenerator& generator = *m_source->Generator();
        if (!m_playing) {
            // Preparing also rewinds the position, so each start plays the tone from its
            // beginning.
            generator.Prepare(2, 44100.0, 512);
            reaper::PlayPreview(&m_record);
            m_playing = true;
        } else {
            reaper::StopPreview(&m_record);
            generator.EndOfPlayback();
            m_playing = false;
        }
    }

    void Stop()
    {
        if (m_playing)
            reaper::StopPreview(&m_record);
        m_playing = false;
        // The exchange lets `Stop` run twice, as when the destructor follows a shutdown, without
        // deleting the lock again.
        if (std::exchange(m_lockReady, false))
            DeleteCriticalSection(Lock());
        // Cleared before the source is released, so the record never holds a dangling pointer.
        m_record = {};
        m_source.reset();
    }

private:
    CRITICAL_SECTION* Lock() { return reinterpret_cast<CRITICAL_SECTION*>(&m_record.lock); }

    SharedGeneratedSource m_source;
    reaper::PreviewRecord m_record;
    bool m_lockReady = false;
    bool m_playing = false;
};

/// Stops the preview at unload, before the library and its source are gone.
UntilUnload<PreviewTest> g_PreviewTest;

} // namespace

void MyTestAudioDSP::Prepare(int channels, double sampleRate, int)
{
    // Node x is in seconds, since `Process` looks the level up at position divided by sample rate.
    m_envelope.nodes = {{.x = 0.0, .y = 1.0}, {.x = 2.0, .y = 0.0}};
    m_envelope.SortNodes();
    m_sampleRate = sampleRate;
    m_position = 0.0;
    m_channels = channels;
    m_prepared = true;
}

void MyTestAudioDSP::Process(double* samples, int channels, double sampleRate, int frames)
{
    if (frames < 1)
        return;
    // Radians per frame: at 44100 Hz about 0.0627, so one cycle takes about 100 frames.
    const double step = kTwoPi / sampleRate * kFrequency;
    for (int frame = 0; frame < frames; ++frame) {
        const double level = m_envelope.GetInterpolatedNodeValue(m_position / sampleRate);
        const double value = std::sin(m_position * step) * kAmplitude * level;
        // Samples are interleaved: with 2 channels, frame 3 fills indexes 6 and 7.
        std::fill_n(samples + static_cast<std::ptrdiff_t>(frame) * channels, channels, value);
        m_position += 1.0;
    }
}

void TogglePreviewTest(PreviewTestMode mode)
{
    // A shutdown without an earlier toggle creates nothing.
    if (mode == PreviewTestMode::Toggle)
        g_PreviewTest.GetOrCreate().Toggle();
    else if (g_PreviewTest)
        g_PreviewTest->Stop();
}

} // namespace orvik
