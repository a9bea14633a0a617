#pragma once

#include "model/project/audio_file.h"

#include <memory>
#include <string>
#include <vector>

namespace standin {

/// The samples of an audio file, interleaved, as the host would decode them.
struct DecodedAudio {
    int channels = 0;
    double sampleRate = 0;
    std::vector<double> samples;

    [[nodiscard]] std::size_t Frames() const
    {
        return channels > 0 ? samples.size() / channels : 0;
    }
    /// Silence outside the file.
    [[nodiscard]] double At(std::int64_t frame, int channel) const;
};

/// What a WAV file holds, decoded once and shared; empty for a file that cannot be read or that
/// was only pretended. Any thread.
[[nodiscard]] std::shared_ptr<const DecodedAudio> DecodeAudioFile(const std::string& path);

/// Fills `frames` frames of `channels` channels from `seconds` into the file on, at `sampleRate`,
/// by linear interpolation. A channel that the file lacks repeats the ones it has.
void ReadInterleaved(const DecodedAudio& audio, double seconds, double sampleRate, int channels,
                     int frames, double* target);

} // namespace standin
