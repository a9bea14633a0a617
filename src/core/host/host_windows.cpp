#include "core/host/host_windows.h"

#include "core/host/dockers.h"
#include "core/host/language_pack.h"
#include "core/host/window_titles.h"
#include "platform/reaper/functions.h"
#include "platform/win32/window_search.h"

#include <algorithm>
#include <string>

namespace orvik {
namespace {

constexpr int kArrangeViewId = 1000;

/// What tells the effect browser from another window with a title like its own.
constexpr int kFxBrowserControlIds[] = {1139, 1, 2, 3, 1176, 1071};

bool HasFxBrowserControls(HWND window)
{
    return std::ranges::all_of(kFxBrowserControlIds,
                               [window](int id) { return GetDlgItem(window, id) != nullptr; });
}

bool IsTimeline(HWND window, std::string_view title)
{
    if (!HasClassName(window, L"REAPERTimeDisplay"))
        return false;
    const WindowTitle actual{window};
    return IsLangPackActive() ? actual.Matches(title, TitleMatch::Exact)
                              : actual.MatchesIgnoringCase(title, TitleMatch::Exact);
}

template <typename Predicate>
HWND KeepMainChild(HWND& kept, Predicate predicate)
{
    if (!IsWindow(kept)) {
        const HWND mainWindow = reaper::GetMainHwnd();
        kept = mainWindow ? FindChild(mainWindow, predicate) : nullptr;
    }
    return kept;
}

HWND FindMidiEditorChild(HWND editor, std::string_view title)
{
    constexpr int kNoEditor = -1;
    if (!editor || reaper::MIDIEditor_GetMode(editor) == kNoEditor)
        return nullptr;
    return FindTitledChild(editor, TitleMatch::Exact, title);
}

} // namespace

HWND GetArrangeWindow()
{
    return GetDlgItem(reaper::GetMainHwnd(), kArrangeViewId);
}

HWND GetTcpDisplayWindow()
{
    static HWND kept = nullptr;
    return KeepMainChild(kept, [](HWND child) { return HasClassName(child, L"REAPERTCPDisplay"); });
}

HWND GetTimelineWindow()
{
    static const std::string title = LocalizeTitle("timeline", "DLG_102");
    static HWND kept = nullptr;
    return KeepMainChild(kept, [](HWND child) { return IsTimeline(child, title); });
}

HWND FindTransportWindow()
{
    static const std::string title = LocalizeTitle("Transport", "DLG_188");
    if (const HWND child = FindMainChildByTitle(TitleMatch::Exact, title))
        return child;
    if (const HWND docked = FindDockedWindowByTitle(TitleMatch::Exact, title))
        return docked;
    if (const HWND docked = FindInFloatingDockers(TitleMatch::Exact, title))
        return docked;
    return FindOwnedWindowByTitle(TitleMatch::Exact, title);
}

HWND FindMixerWindow()
{
    static const std::string title = LocalizeTitle("Mixer", "DLG_151");
    return FindHostWindowByTitle(TitleMatch::Exact, title);
}

HWND FindMediaExplorerWindow()
{
    static const std::string title = LocalizeTitle("Media Explorer", "explorer");
    return FindHostWindowByTitle(TitleMatch::Exact, title);
}

HWND FindFxBrowserWindow()
{
    static const std::string browsingTitle = LocalizeTitle("Browse FX", "fxadd");
    static const std::string addingTitle = LocalizeTitle("Add FX to", "fxadd");
    HWND window = FindHostWindowByTitle(TitleMatch::Exact, browsingTitle);
    if (!window)
        window = FindHostWindowByTitle(TitleMatch::Contains, addingTitle);
    return window && HasFxBrowserControls(window) ? window : nullptr;
}

HWND FindItemPropertiesWindow()
{
    static const std::string title = LocalizeTitle("Media Item Properties", "DLG_475");
    // Without that docker the parent is null, and the search goes over the top-level windows.
    return FindChildWindowByTitle(FindDockerByIndex(0), title, TitleMatch::Contains);
}

HWND FindTransportGridWindow()
{
    return FindHostWindowByTitle(TitleMatch::Exact, kTransportGridTitle);
}

HWND FindMidiNotesView(HWND editor)
{
    static const std::string title = LocalizeTitle("midiview", "midi_DLG_102");
    return FindMidiEditorChild(editor, title);
}

HWND FindMidiPianoView(HWND editor)
{
    static const std::string title = LocalizeTitle("midipianoview", "midi_DLG_102");
    return FindMidiEditorChild(editor, title);
}

bool IsWindowWithin(HWND container, HWND window)
{
    if (!IsWindow(container) || !IsWindow(window))
        return false;
    if (window == container)
        return true;

    // Parents and owners together can be made to form a ring.
    constexpr int kDeepestNesting = 256;
    const HWND mainWindow = reaper::GetMainHwnd();
    for (int depth = 0; depth < kDeepestNesting; ++depth) {
        window = GetParent(window);
        if (!window || window == mainWindow)
            return false;
        if (window == container)
            return true;
    }
    return false;
}

} // namespace orvik
