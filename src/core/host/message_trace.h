#pragma once

#include <string>

#include <windows.h>

// Window messages as readable text, for diagnosis.

namespace orvik {

/// Prints a line on the host's console, except for the messages that come in floods.
void LogWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);

/// Empty when there is nothing to say.
std::string DescribeWParam(UINT message, WPARAM wParam);

/// For `WM_NOTIFY` it reads the header that the parameter points to.
std::string DescribeLParam(UINT message, LPARAM lParam);

/// Prints a line with the window's title and class on the host's console.
void PrintWindowTitleAndClass(HWND window);

} // namespace orvik
