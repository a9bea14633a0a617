/*
 * Keeps a change count and a time between calls, each in a static that all callers share.
 */
#include "core/host/project_state.h"

#include "base/change_detector.h"
#include "platform/reaper/host_state.h"

namespace orvik {

bool HasProjectStateChanged()
{
    static ChangeDetector<int> changeCount;
    return changeCount.Changed(reaper::GetProjectStateChangeCount(nullptr));
}

double UpdateStateStamp()
{
    static double stampSeconds = 0.0;
    // The stamp only moves forward; an equal or earlier reading leaves it alone.
    if (const double now = NowSeconds(); now > stampSeconds && !IsRecording())
        stampSeconds = now;
    return stampSeconds;
}

} // namespace orvik
