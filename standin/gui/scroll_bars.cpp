#include "api/binding.h"
#include "model/host.h"

#include <windows.h>

// The host draws its own scroll bars. The arrange view's are the layout's; any other window of the
// stand-in uses Windows' own.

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

int CoolSB_GetScrollInfo(HWND window, int bar, SCROLLINFO* info)
{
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
