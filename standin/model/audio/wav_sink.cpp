/*
 * Streams blocks of samples to a WAV file whose length is not known until the end. The constructor
 * writes a header for zero frames to reserve its place, `WriteDoubles` appends data and counts
 * frames, and the destructor goes back and writes the header again with the final count. Both
 * headers must have the same size, or the second would overwrite samples.
 */
#include "model/audio/wav_sink.h"

#include "model/files.h"
#include "model/rules.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <vector>

namespace standin {
namespace {

constexpr int kFloatFormatTag = 3;
constexpr int kBytesPerSample = 4;
constexpr int kHeaderBytes = 44;

std::atomic<int> g_LiveSinks{0};

void PutLittleEndian(std::ostream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>(value >> (8 * i) & 0xFF));
}

} // namespace

// The file is opened from `path_`, since the parameter has been moved from by then; `path_` must
// stay declared before `file_`.
WavSink::WavSink(std::string path, int channels, int sampleRate)
    : path_{std::move(path)},
      channels_{channels},
      sampleRate_{sampleRate},
      file_{PathFromUtf8(path_), std::ios::binary | std::ios::trunc}
{
    // Counts a sink whose file failed to open too, as the destructor counts every sink down.
    ++g_LiveSinks;
    if (file_)
        WriteHeader();
}

WavSink::~WavSink()
{
    --g_LiveSinks;
    if (!file_.is_open())
        return;
    file_.seekp(0);
    WriteHeader();
}

void WavSink::WriteHeader()
{
    const auto dataBytes = static_cast<std::uint32_t>(frames_ * channels_ * kBytesPerSample);
    file_.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 100 stereo frames are 800 bytes of data, so
    // 836 is written.
    PutLittleEndian(file_, kHeaderBytes - 8 + dataBytes, 4);
    file_.write("WAVEfmt ", 8);
    PutLittleEndian(file_, 16, 4);
    PutLittleEndian(file_, kFloatFormatTag, 2);
    PutLittleEndian(file_, channels_, 2);
    PutLittleEndian(file_, sampleRate_, 4);
    PutLittleEndian(file_, sampleRate_ * channels_ * kBytesPerSample, 4);
    PutLittleEndian(file_, channels_ * kBytesPerSample, 2);
    PutLittleEndian(file_, kBytesPerSample * 8, 2);
    file_.write("data", 4);
    PutLittleEndian(file_, dataBytes, 4);
}

void WavSink::GetOutputInfoString(char* buffer, int size)
{
    constexpr std::string_view kInfo = "WAV: 32 bit floating point";
    if (!buffer || size < 1)
        return;
    // Cuts the text to leave room for the terminator: a size of 4 gives "WAV".
    const std::size_t length = std::min(kInfo.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, kInfo.data(), length);
    buffer[length] = '\0';
}

std::int64_t WavSink::GetFileSize()
{
    return kHeaderBytes + frames_ * channels_ * kBytesPerSample;
}

void WavSink::WriteMIDI(void*, int, double)
{
    BreakRule("a WAV sink was given MIDI");
}

void WavSink::WriteDoubles(double** samples, int frames, int channels, int offset, int spacing)
{
    if (!samples || frames < 0 || channels != channels_ || spacing < 1 || offset < 0) {
        BreakRule("PCM_sink::WriteDoubles was given samples that do not fit the sink");
        return;
    }
    std::vector<char> bytes(static_cast<std::size_t>(frames) * channels * kBytesPerSample);
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            // `offset` and `spacing` pick frames within each channel's array: with 10 and 2, frame
            // 3 comes from index 16. Values beyond 1 are not clipped.
            const auto value = std::bit_cast<std::uint32_t>(
                static_cast<float>(samples[c][offset + static_cast<std::ptrdiff_t>(i) * spacing]));
            for (int b = 0; b < kBytesPerSample; ++b)
                bytes[(static_cast<std::size_t>(i) * channels + c) * kBytesPerSample + b] =
                    static_cast<char>(value >> (8 * b) & 0xFF);
        }
    }
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    frames_ += frames;
}

int LiveSinkCount()
{
    return g_LiveSinks.load();
}

} // namespace standin
