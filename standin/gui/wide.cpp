/*
 * Converts between UTF-8 and the UTF-16 of Windows, and reads window texts and class names as
 * UTF-8.
 */
#include "gui/wide.h"

namespace standin {

std::wstring ToWide(std::string_view utf8)
{
    const int size = static_cast<int>(utf8.size());
    // UTF-8 never has fewer bytes than UTF-16 has units, so this is room enough; the resize trims
    // the rest.
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size));
    return wide;
}

std::string ToUtf8(std::wstring_view wide)
{
    // A surrogate pair takes four bytes for two units, so three per unit is the most.
    constexpr std::size_t kMostBytesPerUnit = 3;
    std::string utf8(wide.size() * kMostBytesPerUnit, '\0');
    utf8.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                    utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr));
    return utf8;
}

std::string TextOf(HWND window)
{
    // One more for the terminating null, which the resize drops.
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return ToUtf8(text);
}

std::string ClassOf(HWND window)
{
    wchar_t name[256]{};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return ToUtf8(name);
}

} // namespace standin
