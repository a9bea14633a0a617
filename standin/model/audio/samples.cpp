/*
 * Decodes a whole WAV file into doubles, keeps the result in a cache for the whole process, and
 * reads it back at any time and sample rate. `DecodeAudioFile` hands out shared, constant audio,
 * which `ReadInterleaved` samples through `At`; because `At` answers with silence outside the
 * file, the interpolation needs no bounds of its own.
 */
#include "model/audio/samples.h"

#include "model/files.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

namespace standin {
namespace {

double DecodeSample(const unsigned char* bytes, int bitsPerSample, bool isFloat)
{
    switch (bitsPerSample) {
    // 8-bit samples are unsigned around 128: 0 becomes -1 and 255 about 0.992.
    case 8: return (bytes[0] - 128) / 128.0;
    case 16: return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8) / 32768.0;
    case 24: {
        // The three bytes go to the top of the word, so that the shift back down extends the sign:
        // FF FF FF gives -1, not 16777215.
        const std::int32_t value = bytes[0] << 8 | bytes[1] << 16 | bytes[2] << 24;
        return (value >> 8) / 8388608.0;
    }
    case 32: {
        const std::uint32_t raw =
            bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
        return isFloat ? std::bit_cast<float>(raw) : static_cast<std::int32_t>(raw) / 2147483648.0;
    }
    default: return 0;
    }
}

std::shared_ptr<const DecodedAudio> Decode(const std::string& path)
{
    const std::optional<AudioFormat> format = ReadAudioFormat(path);
    std::ifstream file{PathFromUtf8(path), std::ios::binary};
    if (!format || !file || format->dataOffset == 0 || format->channels < 1)
        return nullptr;
    const int bytesPerSample = format->bitsPerSample / 8;
    // Rounded, because the product can fall just short of a whole number and truncation would lose
    // a frame.
    const auto frames =
        static_cast<std::size_t>(std::llround(format->seconds * format->sampleRate));
    std::vector<unsigned char> bytes(frames * format->channels * bytesPerSample);
    file.seekg(static_cast<std::streamoff>(format->dataOffset));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    auto audio = std::make_shared<DecodedAudio>();
    audio->channels = format->channels;
    audio->sampleRate = format->sampleRate;
    audio->samples.resize(frames * format->channels);
    for (std::size_t i = 0; i < audio->samples.size(); ++i)
        audio->samples[i] =
            DecodeSample(&bytes[i * bytesPerSample], format->bitsPerSample, format->isFloat);
    return audio;
}

} // namespace

double DecodedAudio::At(std::int64_t frame, int channel) const
{
    // Also keeps the modulo below from dividing by zero: without channels `Frames` is 0, and every
    // frame is outside.
    if (frame < 0 || frame >= static_cast<std::int64_t>(Frames()))
        return 0;
    return samples[static_cast<std::size_t>(frame) * channels + channel % channels];
}

std::shared_ptr<const DecodedAudio> DecodeAudioFile(const std::string& path)
{
    // Decoded once: a paint or an audio block asks again and again.
    static std::mutex mutex;
    static auto& cache = *new std::map<std::string, std::shared_ptr<const DecodedAudio>>;
    std::error_code error;
    const auto file = PathFromUtf8(path);
    // Size and time are part of the key, so a rewritten file is decoded afresh. The error code
    // keeps a missing file from throwing.
    const std::string key =
        fmt::format("{}|{}|{}", path, std::filesystem::file_size(file, error),
                    std::filesystem::last_write_time(file, error).time_since_epoch().count());
    // Held while decoding, so that two threads asking for one file do not both decode it.
    const std::scoped_lock lock{mutex};
    auto& entry = cache[key];
    // A failure leaves the entry null, so the next call tries again.
    if (!entry)
        entry = Decode(path);
    return entry;
}

void ReadInterleaved(const DecodedAudio& audio, double seconds, double sampleRate, int channels,
                     int frames, double* target)
{
    const double step = audio.sampleRate / sampleRate;
    const double first = seconds * audio.sampleRate;
    for (int i = 0; i < frames; ++i) {
        const double position = first + i * step;
        // `floor` rounds down before the start as well: position -0.25 lies between frames -1 and
        // 0, with fraction 0.75.
        const auto before = static_cast<std::int64_t>(std::floor(position));
        const double fraction = position - before;
        for (int c = 0; c < channels; ++c) {
            const double a = audio.At(before, c);
            const double b = fraction > 0 ? audio.At(before + 1, c) : a;
            target[i * channels + c] = a + (b - a) * fraction;
        }
    }
}

} // namespace standin
