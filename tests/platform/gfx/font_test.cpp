/*
 * Draws text that is wider than its box and counts the pixels of the pure text colour on either
 * side of the box's edge, to show that drawing is clipped.
 */
#include "platform/gfx/font.h"

#include <gtest/gtest.h>

namespace orvik::gfx {
namespace {

TEST(Font, DrawsInItsColourInsideItsBox)
{
    Bitmap bitmap{120, 40};
    const Font font{"Arial", 30, FW_BOLD, 0xFFFF0000};
    font.Draw(bitmap, "ÅÅÅÅÅÅÅÅ", {0, 0, 60, 40}, DT_VCENTER);

    const Canvas canvas = bitmap.GetCanvas();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        // The alpha bits are masked off, and blended pixels at the edges of letters are not
        // counted.
        for (int x = 0; x < canvas.Width(); ++x)
            (x < 60 ? inside : outside) += (canvas.PixelAt(x, y) & ~kOpaque) == 0xFF0000;
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
    // Proves that the text would overrun the box if it were not clipped.
    EXPECT_GT(font.Measure("ÅÅÅÅÅÅÅÅ").cx, 60);
}

} // namespace
} // namespace orvik::gfx
