/*
 * Finds toolbar windows by the titles that `DescribeToolbar` supplies. Main and floating toolbars
 * are looked up among the host's windows, the piano roll's among the children of one MIDI editor,
 * since its title cannot tell which editor is meant.
 */
#include "core/host/toolbar_windows.h"

#include "base/numbers.h"
#include "core/host/config_variables.h"
#include "core/host/screen_scale.h"
#include "platform/reaper/functions.h"
#include "platform/win32/window_search.h"

namespace orvik {
namespace {

/// An empty title would match any window that has none.
HWND FindToolbarTitled(std::string_view title)
{
    return title.empty() ? nullptr : FindHostWindowByTitle(TitleMatch::Exact, title);
}

} // namespace

int ComputeScaledToolbarWidth(ToolbarKind kind, int number)
{
    // Rounds once, after both factors: a width of 200 at zoom 1.1 and scale 1.5 gives 330.
    return RoundToInt(ComputeToolbarWidth(kind, number) * GetConfigDouble("uiscale", 0.0) *
                      GetScreenScaleSnapped());
}

HWND FindToolbarWindow(int number, ToolbarKind kind)
{
    if (kind == ToolbarKind::PianoRoll)
        return nullptr;
    return FindToolbarTitled(DescribeToolbar(kind, number).Title());
}

HWND FindFloatingToolbar(int number)
{
    return FindToolbarWindow(number, ToolbarKind::Floating);
}

HWND FindMainToolbarWindow()
{
    const std::string& title = DescribeToolbar(ToolbarKind::Main, 0).customTitle;
    return FindToolbarTitled(title.empty() ? DescribeToolbar(ToolbarKind::Floating, 1).defaultTitle
                                           : title);
}

HWND FindMidiEditorToolbarWindow()
{
    // Without an active editor the handle is null, which the overload below answers with null.
    return FindMidiEditorToolbarWindow(reaper::MIDIEditor_GetActive());
}

HWND FindMidiEditorToolbarWindow(HWND editor)
{
    if (!editor)
        return nullptr;

    const ToolbarDescription& toolbar = DescribeToolbar(ToolbarKind::PianoRoll, 0);
    // In order of preference: the user's title, then the default one, then the general name. The
    // first that matches a window wins.
    const std::string_view titles[] = {toolbar.customTitle, toolbar.defaultTitle,
                                       kPianoRollToolbarName};
    for (const std::string_view title : titles) {
        // A toolbar without a custom title leaves an empty entry here, which must not be searched
        // for.
        if (title.empty())
            continue;
        if (const HWND window = FindChildWindowByTitle(editor, title, TitleMatch::Exact))
            return window;
    }
    return nullptr;
}

} // namespace orvik
