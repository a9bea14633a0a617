#include "midi_editor/editor_docking.h"

#include "core/host/dockers.h"
#include "platform/reaper/functions.h"

#include <utility>
#include <vector>

namespace orvik {
namespace {

/// Windows taken out of the first docker, to be docked again. Validated before use.
std::vector<HWND> g_UndockedWindows;

template <typename Visit>
void ForEachChild(HWND parent, Visit visit)
{
    for (HWND child = parent ? GetWindow(parent, GW_CHILD) : nullptr; child;) {
        const HWND next = GetWindow(child, GW_HWNDNEXT);
        visit(child);
        child = next;
    }
}

} // namespace

bool FirstDockerHoldsOnlyMidiEditor()
{
    const HWND docker = FindDockerByIndex(0);
    if (!docker)
        return false;
    const HWND editor = reaper::MIDIEditor_GetActive();
    const HWND item = GetDlgItem(docker, kDockerTabsId);
    bool onlyEditor = true;
    ForEachChild(docker, [&](HWND child) { onlyEditor &= child == editor || child == item; });
    return onlyEditor;
}

void UndockFromFirstDocker()
{
    const HWND docker = FindDockerByIndex(0);
    const HWND item = docker ? GetDlgItem(docker, kDockerTabsId) : nullptr;
    ForEachChild(docker, [&](HWND child) {
        if (child == item)
            return;
        reaper::DockWindowRemove(child);
        g_UndockedWindows.push_back(child);
    });
    if (docker)
        SetWindowLongPtrW(docker, GWL_STYLE, GetWindowLongPtrW(docker, GWL_STYLE) & ~WS_VISIBLE);
}

void RedockToFirstDocker()
{
    // The host names a docked window's tab; nothing gives these a name of their own.
    for (const HWND window : std::exchange(g_UndockedWindows, {})) {
        if (IsWindow(window))
            reaper::DockWindowAdd(window, "", 0, true);
    }
}

} // namespace orvik
