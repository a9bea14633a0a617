#pragma once

#include "platform/reaper/audio_interfaces.h"
#include "platform/reaper/audio_records.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace standin {

/// Plays the extension's previews: a thread for each pulls blocks from the record's source under
/// the record's lock, as the host's audio thread does, and keeps what it got. Nothing is heard.
/// Reach it as `host.Get<PreviewPlayer>()`.
class PreviewPlayer {
public:
    PreviewPlayer() = default;
    ~PreviewPlayer();
    PreviewPlayer(const PreviewPlayer&) = delete;
    PreviewPlayer& operator=(const PreviewPlayer&) = delete;

    /// Set before a preview starts. The sizes of the blocks, used in turn.
    std::vector<int> blockSizes{512};
    double sampleRate = 44100;
    int channels = 2;
    /// A thread stops pulling after this many frames, and waits to be stopped.
    std::int64_t framesToPull = 3 * 44100;

    /// False for a record that is already playing.
    bool Play(reaper::PreviewRecord* record);
    bool Stop(reaper::PreviewRecord* record);
    [[nodiscard]] bool IsPlaying(const reaper::PreviewRecord* record) const;
    /// Returns whether any was playing.
    bool StopAll();

    /// Waits until every playing preview has pulled its frames, then gives all that was pulled,
    /// interleaved, in the order it was pulled.
    [[nodiscard]] std::vector<double> WaitForPlayed();
    void ForgetPlayed();

private:
    struct Playback {
        std::thread thread;
        bool stopping = false;
        bool finished = false;
    };

    void Pull(reaper::PreviewRecord* record, Playback& playback);
    void PullBlock(reaper::PreviewRecord& record, PCM_source& source, int frames,
                   double* samples) const;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<const reaper::PreviewRecord*, Playback> playing_;
    std::vector<double> played_;
};

} // namespace standin
