#pragma once

#include "platform/reaper/audio_interfaces.h"
#include "platform/reaper/host_object.h"

#include <string>

namespace orvik {

/// The host's writer of 32-bit floating-point WAV files; null when the host cannot make the file.
/// The file is complete once the sink is gone.
reaper::Owned<PCM_sink> CreateFloatWavSink(const std::string& path, int channels, int sampleRate,
                                           bool buildPeaks = false);

/// Where the host records the active project's media, and where renders go.
std::string GetRenderFolder();

} // namespace orvik
