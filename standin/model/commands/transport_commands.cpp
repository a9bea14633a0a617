/*
 * Binds command ids to calls on the host's `Transport`, which also answers the `isOn` questions,
 * so no playing state is kept here. `kGoToStart` is the exception: it moves the active project's
 * edit cursor and does not call the transport.
 */
#include "model/host.h"

namespace standin {
namespace {

constexpr int kPlay = 1007;
constexpr int kPause = 1008;
constexpr int kRecord = 1013;
constexpr int kStop = 1016;
constexpr int kRepeat = 1068;
constexpr int kGoToStart = 40042;
constexpr int kPlayOrStop = 40044;
constexpr int kStopAndDeleteRecording = 40668;

// Asks only `IsStopped`, so whatever the transport does not count as stopped takes the `Stop`
// branch.
void PlayOrStop(Host& host)
{
    if (host.transport.IsStopped())
        host.transport.Play();
    else
        host.transport.Stop();
}

// `kPlay` is on whenever the transport is not stopped, which is wider than `kPause` and `kRecord`,
// each of which asks for its own state.
const CommandTable kCommands{
    {.id = kPlay,
     .effect = [](Host& host) { host.transport.Play(); },
     .isOn = [](Host& host) { return !host.transport.IsStopped(); }},
    {.id = kPause,
     .effect = [](Host& host) { host.transport.TogglePause(); },
     .isOn = [](Host& host) { return host.transport.IsPaused(); }},
    {.id = kRecord,
     .effect = [](Host& host) { host.transport.Record(); },
     .isOn = [](Host& host) { return host.transport.IsRecording(); }},
    {.id = kRepeat,
     .effect = [](Host& host) { host.transport.ToggleRepeat(); },
     .isOn = [](Host& host) { return host.transport.IsRepeating(); }},
    {.id = kStop, .effect = [](Host& host) { host.transport.Stop(); }},
    {.id = kStopAndDeleteRecording,
     .effect = [](Host& host) { host.transport.Stop(Recording::Discard); }},
    {.id = kPlayOrStop, .effect = PlayOrStop},
    {.id = kGoToStart, .effect = [](Host& host) { host.ActiveProject().editCursor = 0.0; }},
};

} // namespace
} // namespace standin
