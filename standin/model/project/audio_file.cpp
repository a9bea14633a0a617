/*
 * Reads length, channel count and sample layout from a WAV header by walking its chunks, without
 * loading samples. When a path yields no usable header, the lookup falls back to a process-wide
 * table of formats registered by path, so a readable file wins over a pretended one.
 */
#include "model/project/audio_file.h"

#include "model/files.h"

#include <fstream>
#include <map>

namespace standin {
namespace {

constexpr std::uint32_t kFloatFormatTag = 3;

std::map<std::string, AudioFormat>& PretendedFiles()
{
    static std::map<std::string, AudioFormat> files;
    return files;
}

std::string ReadTag(std::istream& file)
{
    std::string tag(4, '\0');
    file.read(tag.data(), 4);
    return tag;
}

std::uint32_t ReadLittleEndian(std::istream& file, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint32_t>(file.get() & 0xFF) << (8 * i);
    return value;
}

std::optional<AudioFormat> ReadWavHeader(std::istream& file)
{
    // A file that could not be opened fails here too, since the tag then stays four zero bytes.
    if (ReadTag(file) != "RIFF" || !file.ignore(4) || ReadTag(file) != "WAVE")
        return std::nullopt;

    AudioFormat format;
    std::uint32_t bytesPerFrame = 0;
    while (file) {
        const std::string tag = ReadTag(file);
        const std::uint32_t size = ReadLittleEndian(file, 4);
        const std::streamoff start = file.tellg();
        if (tag == "fmt ") {
            format.isFloat = ReadLittleEndian(file, 2) == kFloatFormatTag;
            format.channels = static_cast<int>(ReadLittleEndian(file, 2));
            format.sampleRate = ReadLittleEndian(file, 4);
            file.ignore(4);
            bytesPerFrame = ReadLittleEndian(file, 2);
            format.bitsPerSample = static_cast<int>(ReadLittleEndian(file, 2));
        } else if (tag == "data" && file && bytesPerFrame > 0 && format.sampleRate > 0) {
            // For 16-bit stereo at 44100 Hz a frame takes 4 bytes, so 176400 bytes of data are
            // 44100 frames, or 1 second.
            const std::uint32_t frames = size / bytesPerFrame;
            format.seconds = frames / format.sampleRate;
            format.dataOffset = static_cast<std::uint64_t>(start);
            return format;
        }
        // Chunks are padded to an even length: one of 5 bytes is followed by a pad byte, so the
        // next tag is 6 bytes on.
        file.seekg(start + size + size % 2);
    }
    return std::nullopt;
}

} // namespace

std::optional<AudioFormat> ReadAudioFormat(const std::string& path)
{
    std::ifstream file{PathFromUtf8(path), std::ios::binary};
    if (const auto format = ReadWavHeader(file))
        return format;
    // The path must be spelled exactly as it was registered.
    const auto pretended = PretendedFiles().find(path);
    return pretended != PretendedFiles().end() ? std::optional{pretended->second} : std::nullopt;
}

void PretendAudioFile(const std::string& path, const AudioFormat& format)
{
    PretendedFiles()[path] = format;
}

} // namespace standin
