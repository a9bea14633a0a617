#pragma once

#include "gui/wide.h"

#include <cstdint>
#include <string_view>

#include <windows.h>

// Windows that have a title and a place in the tree, and do nothing.

namespace standin {

inline HWND MakeChildWindow(HWND parent, std::string_view title, std::intptr_t id = 0)
{
    return CreateWindowW(L"Static", ToWide(title).c_str(), WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                         parent, reinterpret_cast<HMENU>(id), nullptr, nullptr);
}

inline HWND MakePopupWindow(HWND owner, std::string_view title)
{
    return CreateWindowW(L"Static", ToWide(title).c_str(), WS_POPUP, 0, 0, 10, 10, owner, nullptr,
                         nullptr, nullptr);
}

} // namespace standin
