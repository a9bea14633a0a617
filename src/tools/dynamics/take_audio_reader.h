#pragma once

#include "platform/reaper/types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvik {

/// All the audio of one take, read through a host accessor, which lives as long as the reader.
/// Interface thread only.
class TakeAudioReader {
public:
    /// Without a take, or when the host gives no accessor, the reader is not valid.
    explicit TakeAudioReader(MediaItem_Take* take);
    ~TakeAudioReader();
    TakeAudioReader(const TakeAudioReader&) = delete;
    TakeAudioReader& operator=(const TakeAudioReader&) = delete;

    /// Reads from the accessor's start to its end in one request. True when the data is ready.
    bool ReadAll();

    bool IsValid() const { return m_accessor != nullptr; }
    bool IsDataReady() const { return m_dataReady; }

    /// Interleaved; shared with whatever shows it, so that it outlives a newer import.
    std::shared_ptr<const std::vector<double>> samples;
    int channels = 0;
    double sampleRate = 0.0;
    std::int64_t frames = 0;

private:
    AudioAccessor* m_accessor = nullptr;
    bool m_dataReady = false;
};

} // namespace orvik
