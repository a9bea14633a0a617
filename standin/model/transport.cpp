/*
 * Keeps the play state as flags and a position, reports changes to the surfaces and the display,
 * and turns a finished recording into items. The stored position counts only while rolling;
 * otherwise the edit cursor stands in for it.
 */
#include "model/transport.h"

#include "model/host.h"
#include "model/recording.h"

#include <utility>

namespace standin {
namespace {

constexpr int kPlayingBit = 1;
constexpr int kPausedBit = 2;
constexpr int kRecordingBit = 4;

} // namespace

void Transport::Play()
{
    Roll();
    Announce();
}

void Transport::Record()
{
    Roll();
    if (recording_) {
        EndRecording();
    } else {
        recording_ = true;
        recordingStart_ = position_;
    }
    Announce();
}

void Transport::TogglePause()
{
    // Read before Roll, which clears the flag. From a stop, this starts the transport paused.
    const bool pause = !paused_;
    Roll();
    paused_ = pause;
    Announce();
}

void Transport::Stop(Recording recording)
{
    // With the flag already cleared, EndRecording returns early: no items are made and onRecorded
    // is not called.
    if (recording == Recording::Discard)
        recording_ = false;
    rolling_ = false;
    paused_ = false;
    EndRecording();
    Announce();
}

void Transport::ToggleRepeat()
{
    repeating_ = !repeating_;
    host_.surfaces.Notify(SurfaceSlot::RepeatState, repeating_);
}

void Transport::Advance(double seconds)
{
    if (rolling_ && !paused_) {
        position_ += seconds;
        host_.GetDisplay().Invalidate();
    }
}

int Transport::State() const
{
    if (!rolling_)
        return 0;
    return (paused_ ? kPausedBit : kPlayingBit) | (recording_ ? kRecordingBit : 0);
}

double Transport::Position() const
{
    return rolling_ ? position_ : host_.ActiveProject().editCursor;
}

void Transport::Roll()
{
    // Must come before rolling_ is set: while stopped, Position gives the edit cursor, and
    // afterwards only position_ itself.
    position_ = Position();
    rolling_ = true;
    paused_ = false;
}

void Transport::EndRecording()
{
    if (!std::exchange(recording_, false))
        return;
    MakeRecordedItems(host_, recordingStart_, position_);
    if (onRecorded)
        onRecorded(recordingStart_, position_);
}

void Transport::Announce() const
{
    host_.surfaces.Notify(SurfaceSlot::PlayState, rolling_ && !paused_, paused_, recording_);
    host_.GetDisplay().Invalidate();
}

} // namespace standin
