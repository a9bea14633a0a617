#pragma once

#include "platform/win32/window_search.h"

#include <string>
#include <string_view>

#include <windows.h>

// Finding the host's windows by a title, which a language pack may have translated.

namespace orvik {

/// What is left of the text in the system's ANSI code page.
std::string Utf8RoundTripViaAnsi(std::string_view text);

/// An already localised text as it reads in a window's title. The host sets translated titles
/// through ANSI calls, which lose the characters that the code page lacks.
std::string TranslateTitle(std::string_view text);

/// The title that the host gives a window, from its English one and its translation context.
std::string LocalizeTitle(const char* english, const char* context);

/// A direct child; but without a language pack, `Contains` reaches deeper descendants too. With
/// one, case counts. Null for a null parent.
HWND FindTitledChild(HWND parent, TitleMatch match, std::string_view title);

HWND FindWindowByTranslatedTitle(TitleMatch match, std::string_view title);
HWND FindMainChildByTitle(TitleMatch match, std::string_view title);

/// In the dockers of the main window.
HWND FindDockedWindowByTitle(TitleMatch match, std::string_view title);

/// In the dockers that float over the main window.
HWND FindInFloatingDockers(TitleMatch match, std::string_view title);

struct OwnedWindowFilter {
    bool rejectCaptioned = false;
    bool requireChild = false;
};

/// A top-level window that the main window owns.
HWND FindOwnedWindowByTitle(TitleMatch match, std::string_view title,
                            OwnedWindowFilter filter = {});

/// Wherever the user has put the window, the transport included.
HWND FindDockedOrFloatingWindow(TitleMatch match, std::string_view title);

} // namespace orvik
