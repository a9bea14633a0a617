#pragma once

#include "platform/reaper/audio_records.h"
#include "platform/reaper/host_object.h"
#include "platform/reaper/types.h"

#include <cstdint>

// The methods of these objects may run on any thread.

/// The audio or MIDI behind a take or a preview.
class PCM_source : public reaper::HostObject {
public:
    /// The caller owns the copy. Null when the source cannot be copied.
    virtual PCM_source* Duplicate() = 0;
    virtual bool IsAvailable() = 0;
    virtual void SetAvailable(bool /*available*/) {}
    virtual const char* GetType() = 0;
    /// Null or empty for a source that has no file.
    virtual const char* GetFileName() { return nullptr; }
    virtual bool SetFileName(const char* path) = 0;
    /// The source that this one is a section of, if any.
    virtual PCM_source* GetSource() { return nullptr; }
    virtual void SetSource(PCM_source*) {}
    virtual int GetNumChannels() = 0;
    virtual double GetSampleRate() = 0;
    virtual double GetLength() = 0;
    virtual double GetLengthBeats() { return -1.0; }
    virtual int GetBitsPerSample() { return 0; }
    virtual double GetPreferredPosition() { return -1.0; }
    virtual int PropertiesWindow(HWND__* parent) = 0;
    virtual void GetSamples(reaper::SampleBlock* block) = 0;
    virtual void GetPeakInfo(reaper::PeakBlock* block) = 0;
    virtual void SaveState(ProjectStateContext* context) = 0;
    virtual int LoadState(const char* firstLine, ProjectStateContext* context) = 0;
    virtual void Peaks_Clear(bool deleteFile) = 0;
    virtual int PeaksBuild_Begin() = 0;
    virtual int PeaksBuild_Run() = 0;
    virtual void PeaksBuild_Finish() = 0;
    virtual int Extended(int /*call*/, void*, void*, void*) { return 0; }

protected:
    ~PCM_source() = default;
};

/// Writes an audio file, which is complete once the sink is destroyed.
class PCM_sink : public reaper::HostObject {
public:
    virtual void GetOutputInfoString(char* buffer, int size) = 0;
    virtual double GetStartTime() = 0;
    virtual void SetStartTime(double seconds) = 0;
    virtual const char* GetFileName() = 0;
    virtual int GetNumChannels() = 0;
    virtual double GetLength() = 0;
    virtual std::int64_t GetFileSize() = 0;
    virtual void WriteMIDI(void* events, int frames, double sampleRate) = 0;
    /// Frame i of channel c is `samples[c][offset + i * spacing]`.
    virtual void WriteDoubles(double** samples, int frames, int channels, int offset,
                              int spacing) = 0;
    virtual bool WantMIDI() { return false; }
    virtual int GetLastSecondPeaks(int /*size*/, double* /*peaks*/) { return 0; }
    virtual void GetPeakInfo(reaper::PeakBlock*) {}
    virtual int Extended(int /*call*/, void*, void*, void*) { return 0; }

protected:
    ~PCM_sink() = default;
};

namespace reaper {

class Resampler : public HostObject {
public:
    virtual void SetRates(double inputRate, double outputRate) = 0;
    virtual void Reset() = 0;
    virtual double GetCurrentLatency() = 0;
    /// Returns how many frames to write to `*input` so that `outputFrames` can be made.
    virtual int ResamplePrepare(int outputFrames, int channels, double** input) = 0;
    /// Returns the number of frames written to `output`.
    virtual int ResampleOut(double* output, int inputFrames, int outputFrames, int channels) = 0;
    virtual int Extended(int /*call*/, void*, void*, void*) { return 0; }

protected:
    ~Resampler() = default;
};

class PitchShifter : public HostObject {
public:
    virtual void SetSampleRate(double rate) = 0;
    virtual void SetChannels(int channels) = 0;
    virtual void SetShift(double ratio) = 0;
    virtual void SetFormantShift(double ratio) = 0;
    virtual void SetTempo(double ratio) = 0;
    virtual void Reset() = 0;
    /// Room for `frames` of input; `BufferDone` says how many were written.
    virtual double* GetBuffer(int frames) = 0;
    virtual void BufferDone(int frames) = 0;
    virtual void FlushSamples() = 0;
    virtual bool IsReset() = 0;
    /// Returns the number of frames written to `output`.
    virtual int GetSamples(int frames, double* output) = 0;
    virtual void SetQuality(int mode) = 0;
    virtual int Extended(int /*call*/, void*, void*, void*) { return 0; }

protected:
    ~PitchShifter() = default;
};

} // namespace reaper
