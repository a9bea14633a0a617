#include "gui/host_windows.h"

#include "gui/fader.h"
#include "model/host.h"
#include "model/rules.h"

#include <utility>

#include <commctrl.h>

namespace standin {

HostWindows::HostWindows(Host& host) : frame{host}, host_{host}
{
    InitCommonControls();
    RegisterFaderClass();
    host_.SetDisplay(this);
    ShowWindow(frame.Handle(), SW_SHOW);
    SetForegroundWindow(frame.Handle());
    SetFocus(frame.arrange.Handle());
}

HostWindows::~HostWindows()
{
    if (!frame.Handle())
        BreakRule("the host's main window was destroyed");
    host_.SetDisplay(nullptr);
}

bool HostWindows::IsLiveWindow(const void* handle) const
{
    return IsWindow(static_cast<HWND>(const_cast<void*>(handle))) != FALSE;
}

void HostWindows::ResizeArrange(int width, int height)
{
    const Rect arrange = ArrangeBounds();
    Rect main = BoundsOf(frame.Handle());
    main.width += width - arrange.width;
    main.height += height - arrange.height;
    frame.Place(main);
}

MidiEditorWindow& HostWindows::OpenMidiEditor(MediaItem_Take* take, Rect bounds)
{
    return *midiEditors.emplace_back(
        std::make_unique<MidiEditorWindow>(host_, frame.Handle(), take, bounds));
}

void HostWindows::ConsoleChanged()
{
    if (!console_ || !console_->Handle())
        console_.emplace(host_, frame.Handle());
    console_->ShowLatest();
}

void HostWindows::ShowToolWindow(ToolWindow window, bool show)
{
    if (IsToolWindowOpen(window) == show)
        return;
    switch (window) {
    case ToolWindow::VirtualKeyboard:
        if (show)
            virtualKeyboard_.emplace(frame.Handle());
        else
            virtualKeyboard_.reset();
        break;
    case ToolWindow::Mixer:
        if (show)
            mixer_.emplace(host_, frame.Handle());
        else
            mixer_.reset();
        break;
    case ToolWindow::MediaExplorer:
        if (show)
            mediaExplorer_.emplace(host_, frame.Handle(), DockAtLeft());
        else
            mediaExplorer_.reset();
        break;
    case ToolWindow::FxBrowser:
        if (show)
            fxBrowser_.emplace(host_, frame.Handle(), DockAtLeft());
        else
            fxBrowser_.reset();
        break;
    case ToolWindow::FirstToolbar:
    case ToolWindow::SecondToolbar: {
        const int index = window == ToolWindow::FirstToolbar ? 0 : 1;
        if (show)
            toolbars_[index].emplace(host_, frame.Handle(), index + 1);
        else
            toolbars_[index].reset();
        break;
    }
    }
}

std::function<void(HWND)> HostWindows::DockAtLeft()
{
    return [this](HWND window) {
        if (DockerWindow* docker = frame.DockerAt(DockSide::Left))
            docker->Dock(window);
    };
}

bool HostWindows::IsToolWindowOpen(ToolWindow window) const
{
    const auto isOpen = [](const auto& held) { return held && held->Handle(); };
    switch (window) {
    case ToolWindow::VirtualKeyboard: return isOpen(virtualKeyboard_);
    case ToolWindow::FirstToolbar: return isOpen(toolbars_[0]);
    case ToolWindow::SecondToolbar: return isOpen(toolbars_[1]);
    case ToolWindow::Mixer: return isOpen(mixer_);
    case ToolWindow::MediaExplorer: return isOpen(mediaExplorer_);
    case ToolWindow::FxBrowser: return isOpen(fxBrowser_);
    }
    return false;
}

int HostWindows::DockerIndexOf(const void* window) const
{
    const HWND handle = static_cast<HWND>(const_cast<void*>(window));
    const DockerWindow* docker = frame.DockerOf(handle);
    return docker && GetDlgCtrlID(handle) != DockerWindow::kTabsId ? docker->Index() : -1;
}

int HostWindows::DockerPosition(int index) const
{
    for (const auto& docker : frame.dockers) {
        if (docker->Handle() && docker->Index() == index)
            return static_cast<int>(docker->Side());
    }
    return -1;
}

void HostWindows::CatchUp()
{
    if (host_.refreshHolds > 0)
        return;
    const Project& project = host_.ActiveProject();
    const Stamp stamp{project.Handle(), project.StateChangeCount(), project.LayoutRevision(),
                      project.editCursor};
    const bool projectChanged = std::exchange(stamp_, stamp) != stamp;
    if (std::exchange(stale_, false) || projectChanged)
        frame.InvalidateViews();
}

} // namespace standin
