#pragma once

#include "model/project/audio_file.h"
#include "model/project/take.h"
#include "platform/reaper/audio_interfaces.h"

namespace standin {

/// The part of its inner source that a "SECTION" source plays. Seconds of the inner source.
struct SectionState {
    double length = 0;
    double startPosition = 0;
    /// How long the end of one pass fades into the next when the take loops.
    double overlap = 0;
};

/// What a source's block holds, and what was learnt from its file.
struct SourceState {
    /// "WAVE", "MIDI", "SECTION"...
    std::string type;
    /// The full path in UTF-8; empty when there is no file.
    std::string file{};
    /// Absent when the file could not be read.
    std::optional<AudioFormat> format{};
    std::optional<MidiSequence> midi{};
    /// The tempo by which a MIDI source gives its length in seconds.
    double bpm = 120;
    bool online = true;
    /// Whether the take's editor shows inside its item.
    bool inlineEditorOpen = false;
    /// Only for a "SECTION" source.
    std::optional<SectionState> section{};
    /// The block's lines, unless it is MIDI, without the block of an inner source. A section's
    /// lines are written from `section`.
    Lines lines{};
};

/// The host's own kind of `PCM_source`.
class Source final : public reaper::Implementation<Source, PCM_source>, public SourceState {
public:
    explicit Source(SourceState state);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    [[nodiscard]] SourcePtr Copy() const;

    PCM_source* Duplicate() override { return Copy().release(); }
    bool IsAvailable() override { return online && (file.empty() || format); }
    void SetAvailable(bool available) override { online = available; }
    /// None for a block that names no kind.
    const char* GetType() override { return type.empty() ? nullptr : type.c_str(); }
    const char* GetFileName() override { return file.c_str(); }
    bool SetFileName(const char* path) override;
    PCM_source* GetSource() override { return inner.get(); }
    int GetNumChannels() override;
    double GetSampleRate() override;
    double GetLength() override;
    double GetLengthBeats() override { return midi ? midi->LengthInQuarters() : -1; }
    int GetBitsPerSample() override { return format ? format->bitsPerSample : 0; }
    int PropertiesWindow(HWND__*) override { return -1; }
    void GetSamples(reaper::SampleBlock* block) override;
    void GetPeakInfo(reaper::PeakBlock* block) override;
    void SaveState(ProjectStateContext* context) override;
    int LoadState(const char* firstLine, ProjectStateContext* context) override;
    void Peaks_Clear(bool) override {}
    int PeaksBuild_Begin() override { return 0; }
    int PeaksBuild_Run() override { return 0; }
    void PeaksBuild_Finish() override {}
    int Extended(int call, void*, void*, void*) override;

    /// Interleaved, resampled to `sampleRate`; silence where there is no audio. Any thread.
    void ReadAudio(double seconds, double sampleRate, int channels, int frames, double* target);

    /// The source that this one is a section of.
    SourcePtr inner;
};

[[nodiscard]] SourcePtr MakeSource(SourceState state);

/// A source for an audio file, whether or not that exists.
[[nodiscard]] SourcePtr MakeFileSource(const std::string& path);

/// The same, but null unless the file exists and has the extension of an audio format.
[[nodiscard]] SourcePtr OpenFileSource(const std::string& path);

/// The live source of the host's at that address, or null. Any thread.
[[nodiscard]] Source* FindSource(const void* address);

/// For tests that look for sources that the extension made and did not destroy.
[[nodiscard]] std::size_t LiveSourceCount();

} // namespace standin
