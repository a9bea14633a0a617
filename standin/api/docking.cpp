/*
 * Keeps the names of docked windows in the current host's `DockedWindows`, and answers docker
 * questions from the host's display. The two queries do not consult the table of names, so adding
 * or removing a window here does not itself change their answers.
 */
#include "api/binding.h"
#include "model/docked_windows.h"
#include "model/host.h"

namespace standin {
namespace {

void DockWindowAdd(HWND__* window, const char* name, int, bool)
{
    // Adding a window a second time replaces its name.
    Host::Current().Get<DockedWindows>().tabs[window] = TextArgument(name);
}

void DockWindowRemove(HWND__* window)
{
    Host::Current().Get<DockedWindows>().tabs.erase(window);
}

int DockIsChildOfDock(HWND__* window, bool* isFloating)
{
    // Every window is reported as not floating, even one that is in no docker.
    SetOutput(isFloating, false);
    return Host::Current().GetDisplay().DockerIndexOf(window);
}

int DockGetPosition(int index)
{
    return Host::Current().GetDisplay().DockerPosition(index);
}

const ApiBindings kBindings{
    STANDIN_API(DockIsChildOfDock),
    STANDIN_API(DockGetPosition),
    STANDIN_API(DockWindowAdd),
    STANDIN_API(DockWindowRemove),
};

} // namespace
} // namespace standin
