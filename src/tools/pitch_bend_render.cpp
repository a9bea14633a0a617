/*
 * Pulls the source through the host's resampler in small blocks, shifting the pitch by changing
 * the output rate for each block, then scales the level and writes a WAV file. Each block reads
 * both curves at the current position in the source, so they follow source time even though the
 * output grows longer or shorter. The file is finished before it is inserted into the project.
 * Failures come back as text, and an empty string means success.
 */
#include "tools/pitch_bend_render.h"

#include "base/paths.h"
#include "platform/reaper/audio_interfaces.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/host_object.h"
#include "ui/audio/float_wav_sink.h"
#include "ui/audio/source_checks.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace orvik {
namespace {

// Sets the size of the buffers and also how often the curves are read: pitch and gain hold still
// within a block.
constexpr int kBlockFrames = 128;
constexpr int kSetResampleModeCall = 0x1000;
// The twelfth root of two: twelve of these steps double the frequency.
constexpr double kSemitoneRatio = 1.05946309436;
constexpr double kSemitoneRange = 24.0;
/// Run once the new take is in.
constexpr int kAfterInsertCommand = 40612;

/// The number in the next file's name. It starts past the renders that an earlier run of the host
/// left in the folder, which a project may still use.
int g_BendOutputCounter = 0;

// Skips names already taken and then moves the counter past the one returned: with files 0 and 1
// present and the counter at 0, it returns number 2 and leaves 3. A number is used up even if the
// file is never written.
std::string NextOutputPath()
{
    const std::string folder = GetRenderFolder();
    const auto pathFor = [&](int number) {
        return fmt::format("{}/bendout_{}.wav", folder, number);
    };
    const auto exists = [](const std::string& path) {
        // With an error code, `exists` does not throw; a path that cannot be checked counts as
        // free, which ends the search.
        std::error_code error;
        const auto file = PathFromUtf8(path);
        return file && std::filesystem::exists(*file, error);
    };
    while (exists(pathFor(g_BendOutputCounter)))
        ++g_BendOutputCounter;
    return pathFor(g_BendOutputCounter++);
}

} // namespace

std::string RenderPitchBend(const breakpoint_envelope& pitch, const breakpoint_envelope& gain,
                            int resampleMode)
{
    if (reaper::CountSelectedMediaItems(nullptr) < 1)
        return "No item selected";
    MediaItem_Take* take = reaper::GetActiveTake(reaper::GetSelectedMediaItem(nullptr, 0));
    if (!take)
        return "Item has no active take";
    PCM_source* source = reaper::GetMediaItemTake_Source(take);
    if (std::string reason = ValidateAudioSource(source); !reason.empty())
        return reason;

    const reaper::Owned<reaper::Resampler> resampler{reaper::Resampler_Create()};
    if (!resampler)
        return "The host gave no resampler";
    resampler->Reset();
    const int channels = source->GetNumChannels();
    const double rate = source->GetSampleRate();
    const int wholeRate = static_cast<int>(rate);
    std::vector<double> output(static_cast<std::size_t>(channels) * kBlockFrames);
    std::vector<double> planar(static_cast<std::size_t>(channels) * kBlockFrames);
    std::vector<double*> rows;
    // The sink takes one pointer per channel. The rows point into `planar` at steps of 128
    // samples, so `planar` must not be resized after this.
    rows.reserve(channels);
    for (int c = 0; c < channels; ++c)
        rows.push_back(planar.data() + static_cast<std::ptrdiff_t>(c) * kBlockFrames);

    const std::string path = NextOutputPath();
    {
        // The sink lives only in this block, because its destruction completes the file that
        // InsertMedia then reads.
        const auto sink = CreateFloatWavSink(path, channels, wholeRate, /*buildPeaks=*/true);
        if (!sink)
            return "Could not write " + path;
        // The mode travels as an integer inside the pointer argument; it does not point to
        // anything.
        resampler->Extended(kSetResampleModeCall,
                            reinterpret_cast<void*>(static_cast<std::intptr_t>(resampleMode)),
                            nullptr, nullptr);
        const double length = source->GetLength();
        for (double seconds = 0.0; seconds < length;) {
            const double x = seconds / length;
            // Maps 0..1 to -12..+12 semitones: 0.25 gives 0.25 * 24 - 12 = -6.
            const double semitones =
                pitch.GetInterpolatedNodeValue(x) * kSemitoneRange - kSemitoneRange / 2;
            // A lower output rate means fewer frames for the same input. At +12 semitones the rate
            // is halved, and since the file still plays at the source's rate, the sound is an
            // octave higher and half as long.
            resampler->SetRates(rate, rate / std::pow(kSemitoneRatio, semitones));
            double* input = nullptr;
            // The resampler says how many input frames it wants and where to put them; the source
            // then writes straight into its buffer.
            const int inputFrames = resampler->ResamplePrepare(kBlockFrames, channels, &input);
            reaper::SampleBlock block{.startSeconds = seconds,
                                      .sampleRate = static_cast<double>(wholeRate),
                                      .channels = channels,
                                      .frames = inputFrames,
                                      .samples = input};
            source->GetSamples(&block);
            const int outputFrames =
                resampler->ResampleOut(output.data(), inputFrames, kBlockFrames, channels);
            // A resampler that neither takes nor gives would never reach the end.
            if (inputFrames <= 0 && outputFrames <= 0)
                break;
            const double level = gain.GetInterpolatedNodeValue(x);
            for (int i = 0; i < outputFrames; ++i) {
                // Splits the interleaved output into channels while applying the gain.
                for (int c = 0; c < channels; ++c)
                    rows[c][i] = level * output[static_cast<std::size_t>(i) * channels + c];
            }
            sink->WriteDoubles(rows.data(), outputFrames, channels, 0, 1);
            // Advances by input consumed, not output written, so the loop ends with the source
            // whatever the pitch.
            seconds += static_cast<double>(inputFrames) / wholeRate;
        }
    }
    reaper::InsertMedia(path.c_str(), 3);
    reaper::Main_OnCommand(kAfterInsertCommand, 0);
    return {};
}

} // namespace orvik
