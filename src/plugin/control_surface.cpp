#include "plugin/control_surface.h"

#include "base/until_unload.h"
#include "platform/reaper/boundary.h"
#include "platform/reaper/registration.h"
#include "project/envelopes/vol_pan_snapshots.h"

namespace orvik {
namespace {

constexpr const char* kEntryName = "the control surface";

struct RegisteredSurface {
    reaper::Owned<IReaperControlSurface> surface{new OrvikTimeSlice};
    Registration registration{"csurf_inst", surface.get()};
};

UntilUnload<RegisteredSurface> g_ControlSurface;

} // namespace

void OrvikTimeSlice::SetTrackListChange()
{
    Guarded(kEntryName, RebuildTrackVolPanSnapshots);
}

bool InstallControlSurface()
{
    if (!g_ControlSurface.Emplace().registration.IsAccepted())
        g_ControlSurface.Reset();
    return static_cast<bool>(g_ControlSurface);
}

} // namespace orvik
