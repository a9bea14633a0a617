/*
 * Wraps two host calls that rendering needs: one creates a WAV writer from a fixed format
 * description, the other asks for the project's media folder.
 */
#include "ui/audio/float_wav_sink.h"

#include "platform/reaper/functions.h"

namespace orvik {
namespace {

/// The writer's tag, then 32 bits of floating point.
constexpr char kFloatWavConfiguration[] = {'e', 'v', 'a', 'w', 32, 0};
constexpr int kFolderSize = 2048;

} // namespace

reaper::Owned<PCM_sink> CreateFloatWavSink(const std::string& path, int channels, int sampleRate,
                                           bool buildPeaks)
{
    return reaper::Owned<PCM_sink>{reaper::PCM_Sink_Create(path.c_str(), kFloatWavConfiguration,
                                                           sizeof kFloatWavConfiguration, channels,
                                                           sampleRate, buildPeaks)};
}

std::string GetRenderFolder()
{
    // The buffer starts as zeros and is cut at the first one, so the result has no padding and is
    // empty if the host writes nothing.
    std::string folder(kFolderSize, '\0');
    reaper::GetProjectPath(folder.data(), kFolderSize);
    folder.resize(folder.find('\0'));
    return folder;
}

} // namespace orvik
