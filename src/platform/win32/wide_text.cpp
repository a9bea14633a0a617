/*
 * Converts between UTF-16 and other code pages, and reads and writes window texts in UTF-8. ToWide
 * and ToUtf8 are the UTF-8 cases of the two general converters.
 */
#include "platform/win32/wide_text.h"

#include <iterator>

namespace orvik {

std::wstring ToWide(std::string_view text)
{
    return ToWideText(text.data(), CP_UTF8, static_cast<int>(text.size()));
}

std::string ToUtf8(std::wstring_view text)
{
    return ToNarrowText(text, CP_UTF8);
}

std::wstring ToWideText(const char* text, UINT codePage, int length)
{
    // The first call only measures and the second one fills. A failure measures 0 and ends as an
    // empty string.
    const int units = MultiByteToWideChar(codePage, 0, text, length, nullptr, 0);
    std::wstring wide(units, L'\0');
    wide.resize(MultiByteToWideChar(codePage, 0, text, length, wide.data(), units));
    // With a length of -1 the terminator is converted too: "ab" gives three units, and this brings
    // them back to two.
    if (wide.ends_with(L'\0'))
        wide.pop_back();
    return wide;
}

std::string ToNarrowText(std::wstring_view text, UINT codePage)
{
    const auto convert = [&](char* output, int size) {
        // The last two arguments have to be null for UTF-8, or Windows refuses the call.
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), output,
                                   size, nullptr, nullptr);
    };
    const int bytes = convert(nullptr, 0);
    std::string narrow(bytes, '\0');
    narrow.resize(convert(narrow.data(), bytes));
    return narrow;
}

std::string ReadWindowText(HWND window)
{
    // The reported length can be larger than the text, so the string is cut to what was really
    // copied.
    const int room = GetWindowTextLengthW(window) + 1;
    std::wstring text(room, L'\0');
    text.resize(GetWindowTextW(window, text.data(), room));
    return ToUtf8(text);
}

bool WriteWindowText(HWND window, std::string_view text)
{
    return SetWindowTextW(window, ToWide(text).c_str());
}

std::string ReadClassName(HWND window)
{
    wchar_t name[257];
    const int length = GetClassNameW(window, name, std::size(name));
    return ToUtf8({name, static_cast<std::size_t>(length)});
}

} // namespace orvik
