#pragma once

#include <string>
#include <string_view>

#include <windows.h>

// Text is UTF-8 inside the extension and UTF-16 in calls to Windows. What cannot be converted
// becomes U+FFFD.

namespace orvik {

std::wstring ToWide(std::string_view text);
std::string ToUtf8(std::wstring_view text);

/// Converts from any code page. A `length` of -1 means up to the terminator. Empty on failure.
std::wstring ToWideText(const char* text, UINT codePage, int length);

/// Converts to any code page. Empty on failure.
std::string ToNarrowText(std::wstring_view text, UINT codePage);

/// The whole title of a window, or the whole text of a control.
std::string ReadWindowText(HWND window);
bool WriteWindowText(HWND window, std::string_view text);

std::string ReadClassName(HWND window);

} // namespace orvik
