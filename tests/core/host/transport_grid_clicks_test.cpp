/*
 * Sends right-button messages to a subclassed window and records which left-button messages reach
 * its child.
 */
#include "core/host/transport_grid_clicks.h"

#include "tests/support/window_test.h"

namespace orvik {
namespace {

using TransportGridClicks = standin::WindowTest;

// Global because a window procedure has no other access to the test's data.
std::vector<UINT> g_Received;

LRESULT CALLBACK RecordClicks(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)
        g_Received.push_back(message);
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(TransportGridClicks, ARightClickReachesTheSelectorAsALeftOne)
{
    const WNDCLASSW windowClass{.lpfnWndProc = RecordClicks, .lpszClassName = L"GridSelectorTest"};
    RegisterClassW(&windowClass);
    const HWND grid = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr,
                                      nullptr, nullptr);
    // The selector is a child with control id 2 and a class of its own, so that its procedure can
    // record.
    const HWND selector = CreateWindowExW(0, L"GridSelectorTest", L"", WS_CHILD, 0, 0, 50, 20, grid,
                                          reinterpret_cast<HMENU>(2), nullptr, nullptr);
    {
        const Subclass subclass{grid, "the grid selector", TransportGridRightClickProc};
        // Sent first on purpose: if the release were forwarded, an extra message would show up in
        // the record. The press alone yields the whole left click.
        EXPECT_EQ(SendMessageW(grid, WM_RBUTTONUP, 0, 0), 0);
        SendMessageW(grid, WM_RBUTTONDOWN, 0, 0);
    }
    EXPECT_THAT(g_Received, testing::ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP));
    DestroyWindow(selector);
    DestroyWindow(grid);
    // A class can be unregistered only once its windows are gone.
    UnregisterClassW(L"GridSelectorTest", nullptr);
}

} // namespace
} // namespace orvik
