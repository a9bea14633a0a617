/*
 * Turns the layout constants into whole pixels at the theme's scale, and gives the editor's
 * procedures small helpers for a child's client top and the editor's height.
 */
#include "midi_editor/editor_layout.h"

#include "base/numbers.h"
#include "core/host/theme_metrics.h"
#include "platform/win32/window_geometry.h"

namespace orvik {

int GetMidiViewTopExtension()
{
    return RoundToInt(kMidiViewTopExtension * GetThemeDpiScale());
}

int GetMidiLayoutWidthLessShift()
{
    // Subtracted before scaling, so rounding happens once: at scale 1.5, 78 becomes 117.
    return RoundToInt((kMidiLayoutWidth - kNoteViewShift) * GetThemeDpiScale());
}

int GetMidiLayoutMargin()
{
    return RoundToInt(kMidiLayoutMargin * GetThemeDpiScale());
}

void RaiseClientTop(LPARAM calcSizeParams, int pixels)
{
    if (auto* rects = reinterpret_cast<RECT*>(calcSizeParams))
        rects->top -= pixels;
}

int GetEditorHeight(HWND editor)
{
    return GetWindowPosInParent(editor).height;
}

} // namespace orvik
