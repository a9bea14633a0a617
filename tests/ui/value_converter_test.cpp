/*
 * Checks the linear mapping between 0 to 1 and a value range, and the reading of typed text.
 */
#include "ui/value_converter.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(LinearValueConverter, MapsBothWaysAndKeepsTextWithinTheRange)
{
    const LinearValueConverter unit{0.0, 1.0};
    EXPECT_EQ(unit.FromNormalized(0.25), 0.25);
    EXPECT_EQ(unit.ToNormalized(0.25), 0.25);
    EXPECT_EQ(unit.ToText(0.5), "0.500000");

    const LinearValueConverter decibels{-60.0, 12.0};
    // Halfway through a span of 72: -60 + 0.5 * 72 = -24.
    EXPECT_EQ(decibels.FromNormalized(0.5), -24.0);
    EXPECT_EQ(decibels.ToNormalized(-24.0), 0.5);

    struct Case {
        const LinearValueConverter& converter;
        const char* text;
        double value;
    };
    for (const Case& reading : {
             // Text after the number is ignored, and the result is limited to the range. Without a
             // number the value is 0, not the lower end.
             Case{unit, "7", 1.0},
             Case{unit, "-3", 0.0},
             Case{unit, "no number", 0.0},
             Case{decibels, " -3.5 dB", -3.5},
             Case{decibels, "-100", -60.0},
             Case{decibels, "", 0.0},
         })
        EXPECT_EQ(reading.converter.FromText(reading.text), reading.value) << reading.text;
}

} // namespace
} // namespace orvik
