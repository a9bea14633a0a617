/*
 * Searches for windows by title or class, comparing titles as UTF-8 in stack buffers of fixed
 * size. WindowTitle reads and converts a title, and the title searches hand predicates built on it
 * to the templates that walk the window tree. FindChildWindowEx converts its texts the other way
 * and leaves the matching to Windows.
 */
#include "platform/win32/window_search.h"

#include "base/text.h"
#include "platform/win32/wide_text.h"

#include <algorithm>
#include <iterator>

namespace orvik {
namespace {

// Applied to the searched title and the window's alike, so longer titles can still match exactly
// by their first 1023 bytes.
constexpr std::size_t kLongTitleBytes = 1023;
// Limits the window's title only; the searched one is compared whole.
constexpr std::size_t kShortTitleBytes = 64;

/// A text for `FindWindowEx`, on the stack.
class SearchText {
public:
    explicit SearchText(std::string_view text)
    {
        // UTF-8 gives at most one UTF-16 unit per byte, so 2047 bytes and the zero fit into the
        // buffer.
        text = TruncateText(text, WindowTitle::kMaxBytes);
        const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), std::ssize(text), m_text,
                                               WindowTitle::kMaxBytes);
        m_text[length] = L'\0';
    }

    // Null means "any" to FindWindowExW, while an empty string would be a text to match.
    const wchar_t* OrNull() const { return m_text[0] ? m_text : nullptr; }

private:
    wchar_t m_text[WindowTitle::kMaxBytes + 1];
};

/// Asking a window of another thread, such as a plug-in's, would wait for that thread.
int ReadTitleWithoutBlocking(HWND window, wchar_t* buffer, int size)
{
    const bool isOfThisThread = GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
    return isOfThisThread ? GetWindowTextW(window, buffer, size)
                          : InternalGetWindowText(window, buffer, size);
}

} // namespace

WindowTitle::WindowTitle(HWND window, std::size_t maxBytes)
{
    const int limit = static_cast<int>(std::min(maxBytes, kMaxBytes));
    wchar_t wide[kMaxBytes + 1];
    // The reader counts the terminator in its size, hence one more than the limit.
    const int units = std::clamp(ReadTitleWithoutBlocking(window, wide, limit + 1), 0, limit);
    // A UTF-16 unit takes at most three bytes in UTF-8, which is why m_text is three times
    // kMaxBytes and the conversion cannot run out of room.
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide, units, m_text, sizeof m_text, nullptr, nullptr);
    // The limit holds for bytes as well as units: with 64, a title of 64 times "é" converts to 128
    // bytes, of which 64 are kept, or 32 letters.
    m_length = std::min(bytes, limit);
}

bool WindowTitle::Matches(std::string_view title, TitleMatch match) const
{
    return match == TitleMatch::Exact ? Text() == title : Contains(Text(), title);
}

bool WindowTitle::MatchesIgnoringCase(std::string_view title, TitleMatch match) const
{
    return match == TitleMatch::Exact ? EqualsIgnoringCase(Text(), title)
                                      : ContainsIgnoringCase(Text(), title);
}

bool HasClassName(HWND window, std::wstring_view name)
{
    wchar_t actual[256];
    const std::size_t length = GetClassNameW(window, actual, std::size(actual));
    // Case matters here. When the name cannot be read the length is 0, which equals only an empty
    // name.
    return std::wstring_view{actual, length} == name;
}

bool IsWindowOfThisProcess(HWND window)
{
    // Stays 0 for a dead window, which is not the id of this process.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

HWND FindHostWindowByTitle(TitleMatch match, std::string_view title)
{
    const auto hasTitle = [match, searched = title.substr(0, kLongTitleBytes)](HWND window) {
        return WindowTitle{window, kLongTitleBytes}.MatchesIgnoringCase(searched, match);
    };
    HWND found = nullptr;
    FindTopLevelWindow([&](HWND window) {
        // The match may lie inside the top-level window, so it is kept in found; the result of
        // FindTopLevelWindow would be the outer window. Returning true ends the walk at the first
        // match.
        found = hasTitle(window) ? window : FindDescendant(window, hasTitle);
        return found != nullptr;
    });
    return found;
}

HWND FindChildWindowByTitle(HWND parent, std::string_view title, TitleMatch match)
{
    return FindDescendant(parent,
                          [&](HWND child) { return ShortTitleMatches(child, title, match); });
}

bool ShortTitleMatches(HWND window, std::string_view title, TitleMatch match)
{
    return WindowTitle{window, kShortTitleBytes}.MatchesIgnoringCase(title, match);
}

HWND FindChildWindowEx(HWND parent, HWND after, std::string_view className, std::string_view title)
{
    return FindWindowExW(parent, after == parent ? nullptr : after, SearchText{className}.OrNull(),
                         SearchText{title}.OrNull());
}

std::optional<std::string> GetWindowTextAlloc(HWND window)
{
    // Uses GetWindowTextW, so unlike WindowTitle it can wait for another thread of this process
    // that owns the window.
    std::string title = ReadWindowText(window);
    return title.empty() ? std::nullopt : std::optional{std::move(title)};
}

} // namespace orvik
