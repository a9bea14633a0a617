/*
 * Connects the host's model to real windows. The constructor, run once the frame exists, makes
 * this object the host's display, and the destructor takes it back. Layout changes and
 * `Invalidate` merely leave a mark, which `CatchUp` later turns into one repaint of the views.
 */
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
    // Works by difference, since the other views keep their sizes: for 1000 wanted and 800
    // present, the frame grows by 200.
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
    // A console that was closed is still held but has no window, so it is replaced.
    if (!console_ || !console_->Handle())
        console_.emplace(host_, frame.Handle());
    console_->ShowLatest();
}

void HostWindows::CatchUp()
{
    // Leaves before the mark and the stamp are touched, so held changes are painted later.
    if (host_.refreshHolds > 0)
        return;
    const Project& project = host_.ActiveProject();
    const Stamp stamp{project.Handle(), project.StateChangeCount(), project.LayoutRevision(),
                      project.editCursor};
    // Stored before the test below, whose short circuit would otherwise skip it.
    const bool projectChanged = std::exchange(stamp_, stamp) != stamp;
    if (std::exchange(stale_, false) || projectChanged)
        frame.InvalidateViews();
}

} // namespace standin
