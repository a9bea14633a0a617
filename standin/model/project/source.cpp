/*
 * Implements the host's media sources, which are an audio file, a MIDI sequence or a section of an
 * inner source. Each source enters a locked registry when constructed and leaves it when
 * destroyed, so that FindSource can tell whether a bare address is a live source. Audio requests
 * and peaks both end in ReadAudio, which passes through inner sources down to the one that decodes
 * a file.
 */
#include "model/project/source.h"

#include "model/audio/peaks.h"
#include "model/audio/samples.h"
#include "model/files.h"
#include "model/project/tokens.h"
#include "model/rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace standin {
namespace {

struct LiveSources {
    std::mutex mutex;
    std::unordered_map<const void*, Source*> byAddress;
};

LiveSources& Live()
{
    // Never destroyed, since a project in static storage may outlive it.
    static auto& sources = *new LiveSources;
    return sources;
}

/// The type of source that reads a file; empty when none does.
std::string_view TypeForFile(std::string_view path)
{
    constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
        {".wav", "WAVE"},  {".aif", "WAVE"},   {".aiff", "WAVE"},  {".w64", "WAVE"},
        {".flac", "FLAC"}, {".mp3", "MP3"},    {".ogg", "VORBIS"}, {".opus", "OPUS"},
        {".m4a", "VIDEO"}, {".wv", "WAVPACK"},
    };
    std::string lowered{path};
    // The parameter is unsigned because std::tolower is undefined for negative values, which the
    // bytes of UTF-8 text may be where char is signed.
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return std::tolower(c); });
    for (const auto& [extension, type] : kTypes) {
        if (lowered.ends_with(extension))
            return type;
    }
    return {};
}

} // namespace

void SourceDeleter::operator()(Source* source) const
{
    source->Destroy(Source::kFreeMemory);
}

Source::Source(SourceState state) : SourceState(std::move(state))
{
    const std::scoped_lock lock{Live().mutex};
    // The key is the address of the PCM_source part, the pointer type that callers hold. It need
    // not equal the address of the whole Source, and an untyped lookup can't adjust for that, so
    // the destructor uses the same cast.
    Live().byAddress.emplace(static_cast<PCM_source*>(this), this);
}

Source::~Source()
{
    const std::scoped_lock lock{Live().mutex};
    Live().byAddress.erase(static_cast<PCM_source*>(this));
}

SourcePtr Source::Copy() const
{
    // Only the SourceState part is copied here. The inner source is owned through a unique pointer
    // outside that state, so it gets its own deep copy, and the two trees share no source.
    SourcePtr copy = MakeSource(*this);
    if (inner)
        copy->inner = inner->Copy();
    return copy;
}

// A guess: a source tells of its open inline editor through this query alone.
int Source::Extended(int call, void*, void*, void*)
{
    constexpr int kInlineEditorQuery = 0x100;
    return call == kInlineEditorQuery && inlineEditorOpen ? 1 : 0;
}

bool Source::SetFileName(const char* path)
{
    // MIDI sources and sources with an inner one refuse a file name, and keep their state.
    if (!path || midi || inner)
        return false;
    file = path;
    // A file that can't be read leaves the format empty, yet the name is still taken and the call
    // succeeds.
    format = ReadAudioFormat(file);
    SetLine(lines, "FILE " + QuoteToken(file));
    return true;
}

int Source::GetNumChannels()
{
    if (inner)
        return inner->GetNumChannels();
    return format ? format->channels : 1;
}

double Source::GetSampleRate()
{
    if (inner)
        return inner->GetSampleRate();
    return format ? format->sampleRate : 0;
}

double Source::GetLength()
{
    // Eight quarter notes at 120 BPM give 8 * 60 / 120 = 4 seconds. The source's own tempo counts
    // here, not the project's.
    if (midi)
        return midi->LengthInQuarters() * 60 / bpm;
    if (section)
        return section->length;
    return format ? format->seconds : 0;
}

void Source::ReadAudio(double seconds, double sampleRate, int channels, int frames, double* target)
{
    if (inner && section) {
        inner->ReadAudio(seconds + section->startPosition, sampleRate, channels, frames, target);
        // The inner source may have audio beyond the section, so the frames from its end onwards
        // are silenced. With a length of 2 s, a block from 1.5 s at 48000 Hz keeps 24000 frames. A
        // block that starts after the end gives a negative number, which the clamp turns into 0.
        const double firstSilentFrame = std::ceil((section->length - seconds) * sampleRate);
        const int audible = std::clamp(ToInteger(firstSilentFrame), 0, frames);
        std::fill(target + static_cast<std::ptrdiff_t>(audible) * channels,
                  target + static_cast<std::ptrdiff_t>(frames) * channels, 0.0);
        return;
    }
    if (inner) {
        inner->ReadAudio(seconds, sampleRate, channels, frames, target);
        return;
    }
    // The target is cleared first, so MIDI, a missing file name or a failed decode leaves silence
    // rather than old data.
    std::fill_n(target, static_cast<std::size_t>(frames) * channels, 0.0);
    if (const auto audio = midi || file.empty() ? nullptr : DecodeAudioFile(file))
        ReadInterleaved(*audio, seconds, sampleRate, channels, frames, target);
}

// The real host resamples a file to the rate that the block asks for; the stand-in interpolates.
void Source::GetSamples(reaper::SampleBlock* block)
{
    if (!block || !block->samples || block->frames < 0 || block->channels < 1 ||
        block->sampleRate <= 0) {
        BreakRule("PCM_source::GetSamples was given a block without room or rate");
        return;
    }
    ReadAudio(block->startSeconds, block->sampleRate, block->channels, block->frames,
              block->samples);
    block->framesWritten = block->frames;
}

void Source::GetPeakInfo(reaper::PeakBlock* block)
{
    if (!block)
        return;
    // A source without a readable format reports a rate of 0, which can't be used to step through
    // time, so peaks fall back to 44100.
    const double rate = GetSampleRate() > 0 ? GetSampleRate() : 44100;
    FillPeaks(*block, rate, [&](double seconds, int frames, double* target) {
        ReadAudio(seconds, rate, block->channels, frames, target);
    });
}

void Source::SaveState(ProjectStateContext*)
{
    BreakRule("PCM_source::SaveState is not modelled");
}

int Source::LoadState(const char*, ProjectStateContext*)
{
    BreakRule("PCM_source::LoadState is not modelled");
    return -1;
}

SourcePtr MakeSource(SourceState state)
{
    return SourcePtr{new Source{std::move(state)}};
}

SourcePtr MakeFileSource(const std::string& path)
{
    const std::string_view type = TypeForFile(path);
    // An unknown extension still yields a "WAVE" source; OpenFileSource turns such paths away
    // beforehand.
    SourcePtr source = MakeSource({.type = std::string{type.empty() ? "WAVE" : type}});
    source->SetFileName(path.c_str());
    return source;
}

SourcePtr OpenFileSource(const std::string& path)
{
    // A guess: that the host gives no source for a file that is not there.
    std::error_code error;
    // With the error code argument, a failed file query counts as no regular file instead of
    // throwing.
    if (TypeForFile(path).empty() || !std::filesystem::is_regular_file(PathFromUtf8(path), error))
        return nullptr;
    return MakeFileSource(path);
}

Source* FindSource(const void* address)
{
    // The lock covers the lookup alone. The returned pointer stays valid only as long as the
    // source's owner keeps it.
    const std::scoped_lock lock{Live().mutex};
    const auto found = Live().byAddress.find(address);
    return found != Live().byAddress.end() ? found->second : nullptr;
}

std::size_t LiveSourceCount()
{
    const std::scoped_lock lock{Live().mutex};
    return Live().byAddress.size();
}

} // namespace standin
