#include "api/binding.h"
#include "gui/midi_editor_window.h"
#include "model/host.h"
#include "model/midi_editors.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <windows.h>

// The host draws its own scroll bars. The arrange view's are the layout's, a MIDI editor's note
// view's are its editor's; any other window of the stand-in uses Windows' own.

namespace standin {
namespace {

bool IsArrangeView(HWND window)
{
    return window && window == Host::Current().GetDisplay().ArrangeWindow();
}

Axis AxisOf(int bar)
{
    return bar == SB_VERT ? Axis::Vertical : Axis::Horizontal;
}

int ThumbPosition(Axis axis)
{
    Layout& layout = Host::Current().layout;
    return layout.Thumb(axis).value_or(layout.Scroll(axis).position);
}

/// A guess: the note view's bars are the host's own too. Each spans ten of the view's pages, and a
/// position set on it moves only its thumb.
struct NoteViewBar {
    int& position;
    int page = 0;
    int maximum = 0;
};

std::optional<NoteViewBar> FindNoteViewBar(HWND window, int bar)
{
    if (!window || GetDlgCtrlID(window) != MidiEditorWindow::kNoteViewId)
        return std::nullopt;
    MidiEditors::Editor* editor = Host::Current().Get<MidiEditors>().Find(GetParent(window));
    if (!editor)
        return std::nullopt;
    RECT client{};
    GetClientRect(window, &client);
    const bool vertical = bar == SB_VERT;
    const int page = vertical ? client.bottom : client.right;
    constexpr int kPages = 10;
    return NoteViewBar{editor->noteViewScroll[vertical ? 1 : 0], page, kPages * page};
}

int GetNoteViewScrollInfo(const NoteViewBar& scroll, SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        info.nMin = 0;
        info.nMax = scroll.maximum;
    }
    if (info.fMask & SIF_PAGE)
        info.nPage = scroll.page;
    if (info.fMask & SIF_POS)
        info.nPos = scroll.position;
    if (info.fMask & SIF_TRACKPOS)
        info.nTrackPos = scroll.position;
    return TRUE;
}

int CoolSB_GetScrollInfo(HWND window, int bar, SCROLLINFO* info)
{
    if (const std::optional<NoteViewBar> scroll = FindNoteViewBar(window, bar))
        return info ? GetNoteViewScrollInfo(*scroll, *info) : FALSE;
    if (!IsArrangeView(window))
        return GetScrollInfo(window, bar, info);
    if (!info)
        return FALSE;

    const ScrollBar scroll = Host::Current().layout.Scroll(AxisOf(bar));
    if (info->fMask & SIF_RANGE) {
        info->nMin = 0;
        info->nMax = scroll.maximum;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = scroll.page;
    if (info->fMask & SIF_POS)
        info->nPos = ThumbPosition(AxisOf(bar));
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = ThumbPosition(AxisOf(bar));
    return TRUE;
}

/// Like Windows' own call it returns the previous position, and scrolls nothing.
int CoolSB_SetScrollPos(HWND window, int bar, int position, int redraw)
{
    if (const std::optional<NoteViewBar> scroll = FindNoteViewBar(window, bar))
        return std::exchange(scroll->position,
                             std::clamp(position, 0, std::max(scroll->maximum - scroll->page, 0)));
    if (!IsArrangeView(window))
        return SetScrollPos(window, bar, position, redraw);

    const int previous = ThumbPosition(AxisOf(bar));
    Host::Current().layout.SetThumb(AxisOf(bar), position);
    return previous;
}

const ApiBindings kBindings{
    STANDIN_API(CoolSB_GetScrollInfo),
    STANDIN_API(CoolSB_SetScrollPos),
};

} // namespace
} // namespace standin
