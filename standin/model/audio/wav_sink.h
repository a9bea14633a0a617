#pragma once

#include "platform/reaper/audio_interfaces.h"
#include "platform/reaper/host_object.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace standin {

/// The host's writer of 32-bit floating-point WAV files. The file is complete once the sink is
/// destroyed. Any thread, one at a time.
class WavSink final : public reaper::Implementation<WavSink, PCM_sink> {
public:
    /// Check `IsOpen` afterwards.
    WavSink(std::string path, int channels, int sampleRate);
    ~WavSink();
    WavSink(const WavSink&) = delete;
    WavSink& operator=(const WavSink&) = delete;

    [[nodiscard]] bool IsOpen() const { return file_.is_open(); }

    void GetOutputInfoString(char* buffer, int size) override;
    double GetStartTime() override { return startTime_; }
    void SetStartTime(double seconds) override { startTime_ = seconds; }
    const char* GetFileName() override { return path_.c_str(); }
    int GetNumChannels() override { return channels_; }
    double GetLength() override { return static_cast<double>(frames_) / sampleRate_; }
    std::int64_t GetFileSize() override;
    void WriteMIDI(void*, int, double) override;
    void WriteDoubles(double** samples, int frames, int channels, int offset, int spacing) override;

private:
    void WriteHeader();

    std::string path_;
    int channels_;
    int sampleRate_;
    std::ofstream file_;
    std::int64_t frames_ = 0;
    double startTime_ = 0;
};

/// The sinks that the extension made and has not destroyed.
[[nodiscard]] int LiveSinkCount();

} // namespace standin
