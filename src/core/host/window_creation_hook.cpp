#include "core/host/window_creation_hook.h"

#include "base/until_unload.h"
#include "platform/reaper/boundary.h"
#include "platform/win32/handles.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace orvik {
namespace {

/// In ASCII, so that they compare with wide titles as they are.
constexpr std::string_view kCbtExcludedTitles[] = {kSettingsWindowTitle};

UntilUnload<UniqueHandle<HHOOK>> g_CbtHook;

bool IsWorthQueuing(const CREATESTRUCTW* creation)
{
    if (!creation || !creation->lpszName)
        return false;
    // An icon control may have a resource number in place of its name.
    if (IS_INTRESOURCE(creation->lpszName))
        return true;
    const std::wstring_view title = creation->lpszName;
    return std::ranges::none_of(kCbtExcludedTitles, [title](std::string_view excluded) {
        return std::ranges::equal(title, excluded);
    });
}

LRESULT CALLBACK CbtHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    // A report would open the console, and so create a window from inside the hook.
    GuardedQuietly([&] {
        if (code == HCBT_CREATEWND &&
            IsWorthQueuing(reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs))
            g_CbtWindowQueue.Add(reinterpret_cast<HWND>(wParam));
    });
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

void CreatedWindowQueue::Add(HWND window)
{
    const std::lock_guard lock{m_mutex};
    m_windows.push_back(window);
    m_isPending = true;
}

std::vector<HWND> CreatedWindowQueue::TakePending()
{
    const std::lock_guard lock{m_mutex};
    if (!std::exchange(m_isPending, false))
        return {};
    return std::exchange(m_windows, {});
}

void CreatedWindowQueue::PutBack(std::span<const HWND> windows)
{
    const std::lock_guard lock{m_mutex};
    m_windows.insert(m_windows.end(), windows.begin(), windows.end());
}

void InstallCbtHook()
{
    if (!g_CbtHook.Emplace(SetWindowsHookExW(WH_CBT, CbtHookProc, nullptr, GetCurrentThreadId())))
        MessageBoxW(nullptr, L"Failed to install CBT hook!", L"Error", MB_ICONERROR | MB_OK);
}

} // namespace orvik
