#include "api/binding.h"
#include "model/docked_windows.h"
#include "model/host.h"

namespace standin {
namespace {

void DockWindowAdd(HWND__* window, const char* name, int, bool)
{
    Host::Current().Get<DockedWindows>().tabs[window] = TextArgument(name);
}

void DockWindowRemove(HWND__* window)
{
    Host::Current().Get<DockedWindows>().tabs.erase(window);
}

const ApiBindings kBindings{
    STANDIN_API(DockWindowAdd),
    STANDIN_API(DockWindowRemove),
};

} // namespace
} // namespace standin
