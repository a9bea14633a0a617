#include "ui/window_layering.h"

#include "platform/reaper/functions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace orvik {
namespace {

bool IsValidWindow(HWND window)
{
    return window && reaper::ValidatePtr(window, "HWND") && IsWindow(window);
}

bool Has(std::string_view text, std::string_view word)
{
    return text.find(word) != std::string_view::npos;
}

/// The last word of the text, read as a window handle in hexadecimal.
HWND ParseWindowHandle(std::string_view text)
{
    const std::size_t start = text.find_last_of(' ');
    std::string_view word = start == std::string_view::npos ? text : text.substr(start + 1);
    if (word.starts_with("0x") || word.starts_with("0X"))
        word.remove_prefix(2);
    std::uintptr_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    if (error != std::errc{} || end != word.data() + word.size())
        return nullptr;
    return reinterpret_cast<HWND>(value);
}

std::optional<HWND> InsertionPoint(std::string_view keyword, HWND insertAfter)
{
    if (Has(keyword, "BOTTOM"))
        return HWND_BOTTOM;
    if (Has(keyword, "NOTOP"))
        return HWND_NOTOPMOST;
    if (Has(keyword, "TOPMOST"))
        return HWND_TOPMOST;
    if (Has(keyword, "TOP"))
        return HWND_TOP;
    if (Has(keyword, "INSERT") || Has(keyword, "AFTER"))
        return insertAfter ? std::optional{insertAfter} : std::nullopt;
    const HWND below = ParseWindowHandle(keyword);
    if (below == HWND_MESSAGE || !IsValidWindow(below))
        return std::nullopt;
    return below;
}

} // namespace

bool SetWindowOpacity(HWND window, std::string_view mode, double value)
{
    if (!IsValidWindow(window))
        return false;
    const HWND root = GetAncestor(window, GA_ROOT);
    SetWindowLongPtrW(root, GWL_EXSTYLE, GetWindowLongPtrW(root, GWL_EXSTYLE) | WS_EX_LAYERED);
    if (!(GetWindowLongPtrW(root, GWL_EXSTYLE) & WS_EX_LAYERED))
        return false;
    if (Has(mode, "A")) {
        const auto alpha = static_cast<BYTE>(std::clamp(value, 0.0, 1.0) * 255);
        return SetLayeredWindowAttributes(root, 0, alpha, LWA_ALPHA) != FALSE;
    }
    const auto rgb = static_cast<std::uint32_t>(value);
    const COLORREF key = RGB(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff);
    return SetLayeredWindowAttributes(root, key, 0, LWA_COLORKEY) != FALSE;
}

bool SetWindowZOrder(HWND window, std::string_view keyword, HWND insertAfter)
{
    if (!IsValidWindow(window))
        return false;
    const std::optional<HWND> after = InsertionPoint(keyword, insertAfter);
    return after && SetWindowPos(window, *after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE) != FALSE;
}

} // namespace orvik
