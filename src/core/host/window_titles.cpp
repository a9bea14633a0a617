/*
 * Searches the host's windows by title, in the main window, its dockers, the windows it owns and
 * the dockers inside those. `HasTitle` and `FindTitledChild` choose how to compare, depending on
 * whether a language pack is active, and the other searches build on them. Apart from
 * `FindWindowByTranslatedTitle`, the finders compare the title as given, so a localised one should
 * come from `LocalizeTitle` or `TranslateTitle`.
 */
#include "core/host/window_titles.h"

#include "base/text.h"
#include "core/host/dockers.h"
#include "core/host/host_windows.h"
#include "core/host/language_pack.h"
#include "core/localization.h"
#include "platform/reaper/functions.h"
#include "platform/win32/wide_text.h"

namespace orvik {
namespace {

bool HasTitle(HWND window, TitleMatch match, std::string_view title)
{
    if (IsLangPackActive())
        return WindowTitle{window}.Matches(title, match);
    return match == TitleMatch::Exact ? WindowTitle{window}.MatchesIgnoringCase(title, match)
                                      : ShortTitleMatches(window, title, match);
}

HWND FindInDockersOf(HWND frame, TitleMatch match, std::string_view title)
{
    // The first call names no docker and starts the walk; each later one passes the docker just
    // searched to get the next.
    for (HWND docker = NextDocker(frame); docker; docker = NextDocker(frame, docker)) {
        if (const HWND window = FindTitledChild(docker, match, title))
            return window;
    }
    return nullptr;
}

// A default filter lets every window through.
bool PassesFilter(HWND window, OwnedWindowFilter filter)
{
    if (filter.rejectCaptioned && (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION))
        return false;
    return !filter.requireChild || GetWindow(window, GW_CHILD);
}

/// The first answer that `search` gives for a top-level window that the main window owns.
template <typename Search>
HWND SearchOwnedWindows(Search search)
{
    const HWND mainWindow = reaper::GetMainHwnd();
    // The first call reads a file and may throw, which it must not do inside an enumeration.
    GetLangPackPath();

    HWND found = nullptr;
    FindTopLevelWindow([&](HWND window) {
        // For a top-level popup, `GetParent` gives the owner. The result is kept in `found`
        // because `search` may answer with a window inside this one, such as a docked one. Each
        // window overwrites it, so the enumeration has to end at the first hit.
        found = GetParent(window) == mainWindow ? search(window) : nullptr;
        return found != nullptr;
    });
    return found;
}

} // namespace

std::string Utf8RoundTripViaAnsi(std::string_view text)
{
    // Goes from UTF-8 through wide text to the ANSI code page and back the same way, so that a
    // searched title suffers the same losses as the one on screen.
    const std::string ansi = ToNarrowText(ToWide(text), CP_ACP);
    return ToUtf8(ToWideText(ansi.c_str(), CP_ACP, -1));
}

std::string TranslateTitle(std::string_view text)
{
    return IsLangPackActive() ? Utf8RoundTripViaAnsi(text) : std::string{text};
}

std::string LocalizeTitle(const char* english, const char* context)
{
    // `english` must not be null, as it stands in when the translation is empty.
    const std::string_view localized = TextOrEmpty(LocalizeText(english, context));
    // An empty title would match any window that has none.
    return TranslateTitle(localized.empty() ? english : localized);
}

HWND FindTitledChild(HWND parent, TitleMatch match, std::string_view title)
{
    if (!parent)
        return nullptr;
    if (IsLangPackActive())
        return FindChild(parent, [&](HWND child) { return HasTitle(child, match, title); });
    return match == TitleMatch::Exact ? FindChildWindowEx(parent, nullptr, {}, title)
                                      : FindChildWindowByTitle(parent, title, match);
}

HWND FindWindowByTranslatedTitle(TitleMatch match, std::string_view title)
{
    // Converts the title itself, so callers pass the localised text as it is.
    return IsLangPackActive() ? FindHostWindowByTitle(match, Utf8RoundTripViaAnsi(title))
                              : FindHostWindowByTitle(match, title);
}

HWND FindMainChildByTitle(TitleMatch match, std::string_view title)
{
    return FindTitledChild(reaper::GetMainHwnd(), match, title);
}

HWND FindDockedWindowByTitle(TitleMatch match, std::string_view title)
{
    return FindInDockersOf(reaper::GetMainHwnd(), match, title);
}

HWND FindInFloatingDockers(TitleMatch match, std::string_view title)
{
    return SearchOwnedWindows([&](HWND frame) { return FindInDockersOf(frame, match, title); });
}

HWND FindOwnedWindowByTitle(TitleMatch match, std::string_view title, OwnedWindowFilter filter)
{
    return SearchOwnedWindows([&](HWND window) {
        // The filter is asked only about windows whose title already matches.
        return HasTitle(window, match, title) && PassesFilter(window, filter) ? window : nullptr;
    });
}

// The order decides when several windows share a title: one docked in the main window comes before
// a floating one, and that before one in a floating docker. Direct children of the main window and
// the transport come last. A missing transport gives a null parent, and so null.
HWND FindDockedOrFloatingWindow(TitleMatch match, std::string_view title)
{
    if (const HWND docked = FindDockedWindowByTitle(match, title))
        return docked;
    if (const HWND floating = FindOwnedWindowByTitle(match, title))
        return floating;
    if (const HWND docked = FindInFloatingDockers(match, title))
        return docked;
    if (const HWND child = FindMainChildByTitle(match, title))
        return child;
    return FindTitledChild(FindTransportWindow(), match, title);
}

} // namespace orvik
