/*
 * Provides the host's audio functions: WAV sinks, resamplers, pitch shifters, readers of a take's
 * audio, and peaks. Reader handles are kept in a set from creation to destruction, and each use is
 * checked against it. A request the model doesn't cover is reported and answered with null.
 */
#include "api/audio.h"

#include "api/project/arguments.h"
#include "model/audio/peaks.h"
#include "model/audio/pitch_shifter.h"
#include "model/audio/resampler.h"
#include "model/audio/wav_sink.h"
#include "model/project/item.h"
#include "model/project/source.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>

namespace standin {
namespace {

constexpr int kPitchShiftVersion = 20;

/// The host's reader of a take's audio, in the take's own time from 0 to the item's length.
struct TakeAccessor {
    // The handle is kept, not the take behind it, and is resolved again for each read, so a take
    // deleted in the meantime is noticed.
    MediaItem_Take* take;
};

std::set<const void*>& LiveAccessors()
{
    // Allocated once and deliberately not freed, so the set still exists while other static
    // objects are destroyed at exit.
    static auto& accessors = *new std::set<const void*>;
    return accessors;
}

TakeAccessor* ResolveAccessor(AudioAccessor* handle)
{
    // The address is looked up before it is cast or read, so an unknown or already destroyed
    // handle is reported without touching its memory.
    if (!LiveAccessors().contains(handle)) {
        ReportBadHandle(handle, "AudioAccessor*");
        return nullptr;
    }
    return reinterpret_cast<TakeAccessor*>(handle);
}

/// The WAV writer is chosen by its tag, and 32-bit floating point by the byte after it.
bool IsFloatWavConfiguration(const char* configuration, int size)
{
    constexpr char kTag[] = {'e', 'v', 'a', 'w'};
    // At least 5 bytes are needed, as the fifth, at index 4, holds the bit depth.
    return configuration && size >= 5 && std::memcmp(configuration, kTag, 4) == 0 &&
           static_cast<unsigned char>(configuration[4]) == 32;
}

PCM_sink* PCM_Sink_Create(const char* path, const char* configuration, int size, int channels,
                          int sampleRate, bool)
{
    if (!IsFloatWavConfiguration(configuration, size) || channels < 1 || sampleRate < 1) {
        ReportUnmodelled("a sink other than 32-bit floating-point WAV");
        return nullptr;
    }
    auto sink = std::make_unique<WavSink>(std::string{TextArgument(path)}, channels, sampleRate);
    // An opened sink passes to the caller. One that couldn't open its file is deleted here, and
    // the caller gets null.
    return sink->IsOpen() ? sink.release() : nullptr;
}

reaper::Resampler* Resampler_Create()
{
    return new LinearResampler;
}

const char* Resample_EnumModes(int index)
{
    return ResampleModeName(index);
}

reaper::PitchShifter* ReaperGetPitchShiftAPI(int version)
{
    if (version != kPitchShiftVersion) {
        ReportUnmodelled("pitch-shift interface version " + std::to_string(version));
        return nullptr;
    }
    return new DelayLinePitchShifter;
}

AudioAccessor* CreateTakeAudioAccessor(MediaItem_Take* handle)
{
    if (!Resolve(handle))
        return nullptr;
    auto* accessor = new TakeAccessor{handle};
    LiveAccessors().insert(accessor);
    return reinterpret_cast<AudioAccessor*>(accessor);
}

void DestroyAudioAccessor(AudioAccessor* handle)
{
    if (TakeAccessor* accessor = ResolveAccessor(handle)) {
        // Taken out of the set first, so that a second destroy of the same handle is reported
        // instead of deleting twice.
        LiveAccessors().erase(accessor);
        delete accessor;
    }
}

double GetAudioAccessorStartTime(AudioAccessor* handle)
{
    // The start is 0 for any handle; resolving only serves to report a bad one.
    static_cast<void>(ResolveAccessor(handle));
    return 0;
}

double GetAudioAccessorEndTime(AudioAccessor* handle)
{
    const TakeAccessor* accessor = ResolveAccessor(handle);
    const Take* take = accessor ? Resolve(accessor->take) : nullptr;
    // The end is the item's length, not the source's, and 0 once the take is gone.
    return take ? take->item->length : 0;
}

/// 1 when the take has audio to read, 0 when it has none.
int GetAudioAccessorSamples(AudioAccessor* handle, int sampleRate, int channels, double start,
                            int frames, double* samples)
{
    const TakeAccessor* accessor = ResolveAccessor(handle);
    if (!accessor || !samples || sampleRate < 1 || channels < 1 || frames < 0)
        return 0;
    // Silence is written before the take is examined, so a missing take, a missing source or MIDI
    // returns 0 with a cleared buffer. Arguments refused above leave the buffer untouched. The
    // cast comes before the multiplication to keep the product out of int range limits.
    std::fill_n(samples, static_cast<std::size_t>(frames) * channels, 0.0);
    const Take* take = Resolve(accessor->take);
    if (!take || !take->source || take->source->midi)
        return 0;
    // Converts the take's time to the source's. With an offset of 2 s, a start of 3 s and playrate
    // 2, reading begins at 8 s. A rate of 48000 becomes 24000 frames per source second, so 48000
    // frames span 2 s of the source, which is one second of the take.
    take->source->ReadAudio(take->startOffset + start * take->playrate, sampleRate / take->playrate,
                            channels, frames, samples);
    return 1;
}

/// `peaks` is our peak block; `bitmap` the extension's own bitmap, which the host draws into.
void* GetPeaksBitmap(void* peaks, double maxAmplitude, int width, int height, void* bitmap)
{
    if (!peaks || !bitmap) {
        ReportUnmodelled("GetPeaksBitmap without a bitmap to draw into");
        return nullptr;
    }
    DrawPeaks(*static_cast<const reaper::PeakBlock*>(peaks), maxAmplitude, width, height,
              *static_cast<reaper::HostBitmap*>(bitmap));
    return bitmap;
}

/// Peaks of the samples in a block. Returns how many points were written.
int CalculatePeaks(void* samples, void* peaks)
{
    auto* source = static_cast<const reaper::SampleBlock*>(samples);
    auto* block = static_cast<reaper::PeakBlock*>(peaks);
    if (!source || !block || !source->samples || source->sampleRate <= 0)
        return 0;
    // Set before the peaks are filled, since the callback below writes its frames with the
    // source's channel count.
    block->channels = source->channels;
    FillPeaks(*block, source->sampleRate, [&](double seconds, int frames, double* target) {
        // Turns the requested time into a frame of this block: 1.5 s in a block that starts at 1
        // s, at 48000 Hz, is frame 24000. Times before the block give negative frames.
        const auto first = static_cast<std::int64_t>(
            std::llround((seconds - source->startSeconds) * source->sampleRate));
        for (int i = 0; i < frames; ++i) {
            for (int c = 0; c < source->channels; ++c) {
                // Samples are interleaved by channel. Frames before or after the block read as 0,
                // so peaks may be asked for beyond its ends.
                const std::int64_t frame = first + i;
                target[i * source->channels + c] =
                    frame >= 0 && frame < source->frames
                        ? source->samples[frame * source->channels + c]
                        : 0.0;
            }
        }
    });
    return block->pointsWritten;
}

const ApiBindings kBindings{
    STANDIN_API(PCM_Sink_Create),
    STANDIN_API(Resampler_Create),
    STANDIN_API(Resample_EnumModes),
    STANDIN_API(ReaperGetPitchShiftAPI),
    STANDIN_API(CreateTakeAudioAccessor),
    STANDIN_API(DestroyAudioAccessor),
    STANDIN_API(GetAudioAccessorStartTime),
    STANDIN_API(GetAudioAccessorEndTime),
    STANDIN_API(GetAudioAccessorSamples),
    STANDIN_API(GetPeaksBitmap),
    STANDIN_API(CalculatePeaks),
};

} // namespace

// Counts readers created and not yet destroyed, so a count above 0 when all work is done points to
// a reader that was never released.
std::size_t LiveAccessorCount()
{
    return LiveAccessors().size();
}

} // namespace standin
