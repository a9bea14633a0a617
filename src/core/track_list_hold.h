#pragma once

#include "base/scope.h"

namespace orvik {

/// While one lives, what reacts to changes of the track list waits; it runs once, at the first call
/// from the host after the last one ends. Each reaction reads every track, so a step that adds
/// thousands of tracks would otherwise cost the square of their number. Interface thread only.
class TrackListHold : Pinned {
public:
    TrackListHold() { ++s_holds; }
    ~TrackListHold() { --s_holds; }

    static bool IsHeld() { return s_holds > 0; }

private:
    inline static int s_holds = 0;
};

} // namespace orvik
