#pragma once

#include "platform/reaper/types.h"

#include <cstddef>

namespace reaper {

/// A request to a source for interleaved samples, and its answer.
struct SampleBlock {
    double startSeconds = 0.0;
    double sampleRate = 0.0;
    int channels = 0;
    int frames = 0;
    double* samples = nullptr;
    int framesWritten = 0;
    void* midiEvents = nullptr;
    double latencySeconds = 0.0;
    double absoluteSeconds = 0.0;
    double forcedTempo = 0.0;
};
static_assert(sizeof(SampleBlock) == 72 && offsetof(SampleBlock, samples) == 24 &&
              offsetof(SampleBlock, framesWritten) == 32 &&
              offsetof(SampleBlock, midiEvents) == 40);

/// A request to a source for peaks, interleaved by channel, and its answer.
struct PeakBlock {
    double startSeconds = 0.0;
    double peaksPerSecond = 0.0;
    int points = 0;
    int channels = 0;
    double* maxima = nullptr;
    int pointsWritten = 0;
    int mode = 0;
    double absoluteSeconds = 0.0;
    double* minima = nullptr;
    int minimaUsed = 0;
    double sampleRate = 0.0;
    std::byte unused[224]{};
};
static_assert(sizeof(PeakBlock) == 296 && offsetof(PeakBlock, maxima) == 24 &&
              offsetof(PeakBlock, mode) == 36 && offsetof(PeakBlock, minima) == 48 &&
              offsetof(PeakBlock, sampleRate) == 64);

/// The room for Windows' CRITICAL_SECTION.
struct alignas(8) CriticalSection {
    std::byte storage[40]{};
};

/// A source that the host plays outside the project. Its audio thread takes `lock` to read the
/// rest.
struct PreviewRecord {
    CriticalSection lock;
    PCM_source* source = nullptr;
    int outputChannel = 0;
    double positionSeconds = 0.0;
    bool loop = false;
    double volume = 0.0;
    double peaks[2]{};
    MediaTrack* track = nullptr;
};
static_assert(sizeof(PreviewRecord) == 104 && offsetof(PreviewRecord, source) == 40 &&
              offsetof(PreviewRecord, positionSeconds) == 56 &&
              offsetof(PreviewRecord, volume) == 72 && offsetof(PreviewRecord, track) == 96);

} // namespace reaper
