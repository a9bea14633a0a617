#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <windows.h>

// Searches of the window tree. They run on timers, so none allocates; each gives null for no match.
// A predicate is called from inside Windows and must not throw.

namespace orvik {

enum class TitleMatch { Contains, Exact };

/// A window's title as UTF-8, on the stack.
class WindowTitle {
public:
    static constexpr std::size_t kMaxBytes = 2047;

    explicit WindowTitle(HWND window, std::size_t maxBytes = kMaxBytes);

    std::string_view Text() const { return {m_text, m_length}; }

    bool Matches(std::string_view title, TitleMatch match) const;
    bool MatchesIgnoringCase(std::string_view title, TitleMatch match) const;

private:
    char m_text[3 * kMaxBytes];
    std::size_t m_length;
};

bool HasClassName(HWND window, std::wstring_view name);
bool IsWindowOfThisProcess(HWND window);

/// The first descendant, at any depth, that the predicate takes. A null parent means the top-level
/// windows of this process, without their descendants.
template <typename Predicate>
HWND FindDescendant(HWND parent, Predicate predicate)
{
    struct Search {
        Predicate& predicate;
        bool isTopLevel;
        HWND found = nullptr;

        static BOOL CALLBACK Visit(HWND window, LPARAM address) noexcept
        {
            Search& self = *reinterpret_cast<Search*>(address);
            if ((!self.isTopLevel || IsWindowOfThisProcess(window)) && self.predicate(window))
                self.found = window;
            return !self.found;
        }
    } search{predicate, !parent};

    const auto address = reinterpret_cast<LPARAM>(&search);
    if (parent)
        EnumChildWindows(parent, Search::Visit, address);
    else
        EnumWindows(Search::Visit, address);
    return search.found;
}

template <typename Predicate>
HWND FindTopLevelWindow(Predicate predicate)
{
    return FindDescendant(nullptr, predicate);
}

/// The first direct child that the predicate takes. A null parent is as for `FindDescendant`.
template <typename Predicate>
HWND FindChild(HWND parent, Predicate predicate)
{
    if (!parent)
        return FindTopLevelWindow(predicate);
    HWND child = GetWindow(parent, GW_CHILD);
    while (child && !predicate(child))
        child = GetWindow(child, GW_HWNDNEXT);
    return child;
}

/// Among all windows of this process, each top-level one before its descendants. Ignores case.
HWND FindHostWindowByTitle(TitleMatch match, std::string_view title);

/// Among the parent's descendants, as in `FindDescendant`. Ignores case.
HWND FindChildWindowByTitle(HWND parent, std::string_view title, TitleMatch match);

/// The test of `FindChildWindowByTitle`, which sees only the first 64 bytes of a title.
bool ShortTitleMatches(HWND window, std::string_view title, TitleMatch match);

/// Windows' own search among direct children, starting behind `after`, or at the first child when
/// that is null or the parent. An empty class name or title matches any.
HWND FindChildWindowEx(HWND parent, HWND after, std::string_view className, std::string_view title);

/// Nothing for a window without a title.
std::optional<std::string> GetWindowTextAlloc(HWND window);

} // namespace orvik
