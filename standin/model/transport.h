#pragma once

#include <functional>

namespace standin {

class Host;

enum class Recording { Keep, Discard };

/// Playback and recording of the active project.
class Transport {
public:
    explicit Transport(Host& host) : host_{host} {}

    /// From the edit cursor, or on from a pause.
    void Play();
    void Record();
    void TogglePause();
    void Stop(Recording recording = Recording::Keep);
    void ToggleRepeat();

    /// Moves the play position on, unless stopped or paused.
    void Advance(double seconds);

    [[nodiscard]] bool IsStopped() const { return !rolling_; }
    [[nodiscard]] bool IsPaused() const { return paused_; }
    [[nodiscard]] bool IsRecording() const { return recording_; }
    [[nodiscard]] bool IsRepeating() const { return repeating_; }

    /// As the host reports it: 1 playing, 2 paused, 4 recording.
    [[nodiscard]] int State() const;

    /// The edit cursor's while stopped.
    [[nodiscard]] double Position() const;

    /// Called when a recording ends and is kept, with the project times that it spanned, after the
    /// recorded items were made.
    std::function<void(double start, double end)> onRecorded;

private:
    void Roll();
    void EndRecording();
    void Announce() const;

    Host& host_;
    bool rolling_ = false;
    bool paused_ = false;
    bool recording_ = false;
    bool repeating_ = false;
    double position_ = 0.0;
    double recordingStart_ = 0.0;
};

} // namespace standin
