/*
 * Checks when a range counts as overlapping an area, in one dimension and in two.
 */
#include "project/geometry/intervals.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(Intervals, TouchingIsNotOverlapping)
{
    // An overlap of 0.00005 still counts as touching, yet an area of no width inside the range
    // overlaps.
    const std::pair<Interval, bool> areas[] = {
        {{2, 3}, false},  {{1.99995, 3}, false}, {{0, 1.00005}, false}, {{1.5, 3}, true},
        {{0, 1.5}, true}, {{1, 2}, true},        {{1.5, 1.5}, true},    {{0, 3}, true},
    };
    for (const auto& [area, overlaps] : areas)
        EXPECT_EQ(RangeOverlapsArea({1, 2}, area), overlaps) << area.start << " to " << area.end;

    EXPECT_TRUE(RangeOverlapsArea({1, 2}, {0, 0.5}, {1, 2}, {0.4, 1}));
    // The times coincide, but the vertical spans merely touch at 0.5; both directions must
    // overlap.
    EXPECT_FALSE(RangeOverlapsArea({1, 2}, {0, 0.5}, {1, 2}, {0.5, 1}));
    EXPECT_FALSE(RangeOverlapsArea({1, 2}, {0.5, 1}, {1, 2}, {0, 0.5}));
}

} // namespace
} // namespace orvik
