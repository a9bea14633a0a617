/*
 * Turns the host's surface notifications into work on tracks and envelopes. Changes to the track
 * list and to titles raise flags, and while a `TrackListHold` is up the flags stay raised until a
 * later call, `Run` at the latest, finds it released. Volume and pan moves first settle a pending
 * track-list change, because the envelope code compares them with the snapshots rebuilt there.
 */
#include "plugin/control_surface.h"

#include "base/until_unload.h"
#include "core/track_list_hold.h"
#include "platform/reaper/boundary.h"
#include "platform/reaper/registration.h"
#include "project/envelopes/auto_envelopes.h"
#include "project/envelopes/vol_pan_snapshots.h"
#include "project/tracks/project_commands.h"
#include "project/tracks/track_styling.h"

#include <utility>

namespace orvik {
namespace {

constexpr const char* kEntryName = "the control surface";

struct RegisteredSurface {
    reaper::Owned<IReaperControlSurface> surface{new OrvikTimeSlice};
    // Declared after the surface and so destroyed before it: the host is told to forget the
    // pointer while the object still exists.
    Registration registration{"csurf_inst", surface.get()};
};

UntilUnload<RegisteredSurface> g_ControlSurface;

} // namespace

void OrvikTimeSlice::Run()
{
    ReactToTrackListChange();
    // The hold is tested first, so that `std::exchange` does not clear the flag while the work has
    // to wait.
    if (!TrackListHold::IsHeld() && std::exchange(m_titleChanged, false))
        Guarded(kEntryName, ApplyTrackRoleStyles);
}

void OrvikTimeSlice::SetTrackListChange()
{
    m_trackListChanged = true;
    m_titleChanged = true;
    ReactToTrackListChange();
}

void OrvikTimeSlice::ReactToTrackListChange()
{
    if (TrackListHold::IsHeld() || !std::exchange(m_trackListChanged, false))
        return;
    Guarded(kEntryName, [] {
        RebuildTrackVolPanSnapshots();
        CreateMarkedSend();
    });
}

void OrvikTimeSlice::SetTrackTitle(MediaTrack*, const char*)
{
    m_titleChanged = true;
}

void OrvikTimeSlice::SetSurfaceVolume(MediaTrack* track, double volume)
{
    ReactToTrackListChange();
    Guarded(kEntryName, [&] { AutoAddVolumePanEnvelope(track, volume, true); });
}

void OrvikTimeSlice::SetSurfacePan(MediaTrack* track, double pan)
{
    ReactToTrackListChange();
    Guarded(kEntryName, [&] { AutoAddVolumePanEnvelope(track, pan, false); });
}

int OrvikTimeSlice::Extended(int call, void* parm1, void* parm2, void* parm3)
{
    Guarded(kEntryName, [&] { AutoAddTouchedEnvelope(call, parm1, parm2, parm3); });
    return 0;
}

bool InstallControlSurface()
{
    // A refused surface is dropped at once, which leaves the holder empty and makes the result
    // false.
    if (!g_ControlSurface.Emplace().registration.IsAccepted())
        g_ControlSurface.Reset();
    return static_cast<bool>(g_ControlSurface);
}

} // namespace orvik
