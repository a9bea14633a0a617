#pragma once

#include "platform/reaper/interfaces.h"

namespace orvik {

/// A control surface that drives no hardware: being one is the only way to hear of changes to
/// tracks and of touched controls.
class OrvikTimeSlice final : public reaper::Implementation<OrvikTimeSlice, IReaperControlSurface> {
public:
    void Run() override;
    void SetTrackListChange() override;
    void SetSurfaceVolume(MediaTrack* track, double volume) override;
    void SetSurfacePan(MediaTrack* track, double pan) override;
    void SetTrackTitle(MediaTrack* track, const char* title) override;
    int Extended(int call, void* parm1, void* parm2, void* parm3) override;

private:
    /// Takes the snapshots and makes the marked sends, unless a `TrackListHold` keeps them waiting.
    void ReactToTrackListChange();

    /// The tracks are restyled at the next `Run`, once for any number of changes.
    bool m_titleChanged = false;
    bool m_trackListChanged = false;
};

/// Registers a surface in place of any earlier one, until unload. False when the host refuses.
bool InstallControlSurface();

} // namespace orvik
