#pragma once

#include <string>
#include <string_view>

#include <windows.h>

namespace standin {

[[nodiscard]] std::wstring ToWide(std::string_view utf8);
[[nodiscard]] std::string ToUtf8(std::wstring_view wide);

/// A window's title, or a control's text.
[[nodiscard]] std::string TextOf(HWND window);
[[nodiscard]] std::string ClassOf(HWND window);

} // namespace standin
