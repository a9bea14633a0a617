/*
 * Draws lines, outlines and filled areas on a canvas of 7 by 5 pixels and compares the result with
 * a picture made of text. The canvas draws straight into the fixture's pixels, which the picture
 * is then read from.
 */
#include "platform/gfx/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace orvik::gfx {
namespace {

constexpr Paint kWhite{.color = 0xFFFFFFFF};

struct CanvasTest : testing::Test {
    /// A row of text for each row of pixels: blank, half lit (+) or fully lit (#).
    std::string Picture() const
    {
        std::string picture;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // Uses the lowest colour channel: below 64 is blank, 64 to 191 is half lit and 192
            // upwards is full.
            picture += " ++#"[(pixels[i] & 0xFF) / 64];
            if (i % 7 == 6)
                picture += '|';
        }
        return picture;
    }

    // Declared before the canvas, which is built on this memory and needs it to exist.
    std::vector<Color> pixels = std::vector<Color>(7 * 5);
    Canvas canvas{pixels, 7};
};

TEST_F(CanvasTest, ALineIsSharedBetweenTheRowsThatItPasses)
{
    // The line falls half a pixel per column, so at x = 1 and x = 3 it lies between two rows and
    // lights each by half.
    canvas.DrawLine({4, 2}, {0, 0}, kWhite);
    canvas.DrawLine({6, 1}, {6, 3}, kWhite);
    EXPECT_EQ(Picture(), "#+     |"
                         " +#+  #|"
                         "   +# #|"
                         "      #|"
                         "       |");
}

TEST_F(CanvasTest, AnOutlineHasRoundCornersAndTouchesNoPixelTwice)
{
    canvas.DrawRoundRect({0, 0, 6, 4}, 2, {.color = 0xFFFFFFFF, .antialias = false});
    EXPECT_EQ(Picture(), " ##### |"
                         "#     #|"
                         "#     #|"
                         "#     #|"
                         " ##### |");

    canvas.Clear(0);
    // The far edges are included, so the outline spans 4 by 3 pixels and has 10 on its border.
    // Blending adds, so a pixel drawn twice would be 0xA0 and drop out of the count.
    canvas.DrawRect({1, 1, 3, 2}, {.color = 0x50, .blend = Blend::Add});
    EXPECT_EQ(std::ranges::count(pixels, 0x50U), 10);
}

TEST_F(CanvasTest, WildCoordinatesDrawOnlyWhatIsInside)
{
    canvas.DrawLine({-1e18, 1}, {1e18, 1}, kWhite);
    canvas.DrawLine({0, 0}, {std::nan(""), 4}, kWhite);
    // 5 + INT_MAX does not fit in an int, so clipping must not compute the right edge that way.
    canvas.FillRect({5, 3, INT_MAX, INT_MAX}, kWhite);
    canvas.DrawRoundRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, INT_MAX, kWhite);
    EXPECT_EQ(Picture(), "       |"
                         "#######|"
                         "       |"
                         "     ##|"
                         "     ##|");
}

} // namespace
} // namespace orvik::gfx
