/*
 * Checks the tooltip box by painting into a bitmap in memory and reading pixels back, and the
 * overlay by laying a real window over the arrange view. The second test hands its window to the
 * code through g_ArrangeOverlayHwnd and clears that global before it ends.
 */
#include "arrange/arrange_overlay.h"

#include "arrange/script_tooltips.h"
#include "core/plugin_record.h"
#include "tests/support/window_test.h"

namespace orvik {
namespace {

using namespace standin;
using ArrangeOverlay = WindowTest;

TEST_F(ArrangeOverlay, ATooltipBoxIsFilledAndOutlinedWhereverItIsPut)
{
    gfx::Bitmap target{120, 80};
    EXPECT_TRUE(PaintTooltipBox(target, {30, 10, 60, 50}, "Hint"));
    const auto pixel = [&](int x, int y) {
        // The mask drops the top byte, so the comparisons look at colour alone.
        return target.Pixels()[y * target.Width() + x] & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(30, 10), 0x121212U);
    EXPECT_EQ(pixel(32, 12), 0xFFFFE1U);
    // One pixel left of the box is still zero, so nothing is painted outside.
    EXPECT_EQ(pixel(29, 10), 0U);
}

TEST_F(ArrangeOverlay, AnOverlayWindowIsLaidOverTheArrangeViewAndGoesWhenClosed)
{
    g_MainWindow = frame().Handle();
    const HWND overlay = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, g_MainWindow,
                                         nullptr, nullptr, nullptr);
    SetWindowLongPtrW(overlay, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ArrangeOverlayWndProc));
    g_ArrangeOverlayHwnd = overlay;

    PlaceArrangeOverlay(40, 50, 1, 1);
    RECT placed{};
    GetWindowRect(overlay, &placed);
    POINT origin{40, 50};
    // GetWindowRect answers in screen coordinates, so the client point must be converted first.
    ClientToScreen(g_MainWindow, &origin);
    RECT arrange{};
    GetClientRect(frame().arrange.Handle(), &arrange);
    EXPECT_EQ(placed.left, origin.x);
    EXPECT_EQ(placed.top, origin.y);
    // The size comes from the arrange view's client area, not from the 1, 1 passed above.
    EXPECT_EQ(placed.right - placed.left, arrange.right);
    EXPECT_EQ(placed.bottom - placed.top, arrange.bottom);

    SendMessageW(overlay, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(overlay));
    g_ArrangeOverlayHwnd = nullptr;
    PlaceArrangeOverlay(0, 0, 0, 0);
}

} // namespace
} // namespace orvik
