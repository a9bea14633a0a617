#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace standin {

struct AudioFormat {
    int channels = 2;
    double sampleRate = 44100;
    int bitsPerSample = 24;
    double seconds = 0;
    bool isFloat = false;
    /// Where the samples begin in the file; 0 when there is no file.
    std::uint64_t dataOffset = 0;
};

/// What the header of a WAV file says, or else what `PretendAudioFile` was told of that path.
[[nodiscard]] std::optional<AudioFormat> ReadAudioFormat(const std::string& path);

/// Lets a test use a media file without writing one.
void PretendAudioFile(const std::string& path, const AudioFormat& format);

} // namespace standin
