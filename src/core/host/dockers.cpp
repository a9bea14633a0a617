#include "core/host/dockers.h"

#include "platform/reaper/functions.h"
#include "platform/win32/window_search.h"

namespace orvik {
namespace {

/// Negative for an empty docker.
int GetDockerIndex(HWND docker)
{
    const HWND pane = GetWindow(docker, GW_CHILD);
    bool isFloating = false;
    return pane ? reaper::DockIsChildOfDock(pane, &isFloating) : -1;
}

template <typename Predicate>
HWND FindDocker(Predicate takesIndex)
{
    const HWND frame = reaper::GetMainHwnd();
    for (HWND docker = NextDocker(frame); docker; docker = NextDocker(frame, docker)) {
        if (const int index = GetDockerIndex(docker); index >= 0 && takesIndex(index))
            return docker;
    }
    return nullptr;
}

} // namespace

HWND NextDocker(HWND frame, HWND after)
{
    return frame ? FindChildWindowEx(frame, after, {}, "REAPER_dock") : nullptr;
}

bool IsDockerOfIndex(HWND docker, int index)
{
    return IsWindow(docker) && GetParent(docker) == reaper::GetMainHwnd() &&
           GetDockerIndex(docker) == index;
}

HWND FindDockerByIndex(int index)
{
    return FindDocker([index](int candidate) { return candidate == index; });
}

HWND FindDockerByPosition(DockPosition position)
{
    return FindDocker([position](int index) {
        return reaper::DockGetPosition(index) == static_cast<int>(position);
    });
}

int GetDockerIndexAtPosition(DockPosition position)
{
    const HWND docker = FindDockerByPosition(position);
    return docker ? GetDockerIndex(docker) : 0;
}

} // namespace orvik
