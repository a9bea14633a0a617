/*
 * Makes WAV files from a formula and measures the pitch of decoded audio, so that a test can write
 * a known tone and recognise it later. Tones go through the general writer, and reading is left to
 * the decoder.
 */
#include "tests/support/audio_files.h"

#include "model/audio/wav_sink.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace standin {

void WriteWavFile(const std::string& path, int channels, int sampleRate, int frames,
                  const std::function<double(int frame, int channel)>& sample)
{
    WavSink sink{path, channels, sampleRate};
    std::vector<std::vector<double>> planar(channels, std::vector<double>(frames));
    std::vector<double*> rows;
    for (int c = 0; c < channels; ++c) {
        for (int i = 0; i < frames; ++i)
            planar[c][i] = sample(i, c);
        // The row already has its full size, so the pointer stays valid until the sink has read
        // it.
        rows.push_back(planar[c].data());
    }
    sink.WriteDoubles(rows.data(), frames, channels, 0, 1);
}

void WriteToneFile(const std::string& path, int channels, int sampleRate, double seconds,
                   double frequency, double amplitude)
{
    // The frame count is cut down to a whole number, and the channel is ignored, so all channels
    // are alike.
    WriteWavFile(
        path, channels, sampleRate, static_cast<int>(seconds * sampleRate), [&](int frame, int) {
            return amplitude * std::sin(2 * std::numbers::pi * frequency * frame / sampleRate);
        });
}

std::shared_ptr<const DecodedAudio> ReadWavFile(const std::string& path)
{
    return DecodeAudioFile(path);
}

double MeasureFrequency(const DecodedAudio& audio)
{
    int first = -1;
    int last = -1;
    int crossings = 0;
    for (std::size_t i = 1; i < audio.Frames(); ++i) {
        // Counts upward crossings only, one per period.
        if (audio.At(static_cast<std::int64_t>(i) - 1, 0) < 0 &&
            audio.At(static_cast<std::int64_t>(i), 0) >= 0) {
            if (first < 0)
                first = static_cast<int>(i);
            last = static_cast<int>(i);
            ++crossings;
        }
    }
    // The span between n crossings holds n - 1 periods: 11 crossings over 480 frames at 48,000
    // give 10 * 48,000 / 480 = 1000 Hz. With fewer than two there is no span to divide by, and the
    // result is 0.
    return crossings > 1 ? (crossings - 1) * audio.sampleRate / (last - first) : 0.0;
}

} // namespace standin
