#pragma once

#include "model/audio/samples.h"

#include <functional>
#include <memory>
#include <string>

namespace standin {

/// Writes a 32-bit floating-point WAV file whose channel c at frame i is `sample(i, c)`.
void WriteWavFile(const std::string& path, int channels, int sampleRate, int frames,
                  const std::function<double(int frame, int channel)>& sample);

/// A sine of `frequency` at `amplitude` on every channel.
void WriteToneFile(const std::string& path, int channels, int sampleRate, double seconds,
                   double frequency, double amplitude);

/// Null when the file cannot be read.
[[nodiscard]] std::shared_ptr<const DecodedAudio> ReadWavFile(const std::string& path);

/// The frequency of a steady tone, from the crossings of zero by channel 0.
[[nodiscard]] double MeasureFrequency(const DecodedAudio& audio);

} // namespace standin
