#include "tests/support/live_reference.h"

#include <gtest/gtest.h>

#include <cmath>

// The measure that imported sets are held to, held to figures worked out by hand.

namespace standin {
namespace {

TEST(LiveReference, KeepsTheFirstTempoBeforeTheFirstPointAndTheLastAfterTheLast)
{
    struct Place {
        double beat;
        double seconds;
        double bpm;
    };
    // A ramp from a to b bpm over n beats lasts 60 n / (b - a) ln(b / a) seconds.
    const double fifthFaster = 4 * std::log(1.5);
    const struct {
        const char* name;
        std::vector<LiveTempo::Point> points;
        std::vector<Place> places;
    } cases[] = {
        {"no point", {}, {{-4, -2, 120}, {4, 2, 120}}},
        {"a ramp from the start",
         {{0, 120}, {4, 180}},
         {{-4, -2, 120},
          {0, 0, 120},
          {2, 4 * std::log(1.25), 150},
          {4, fifthFaster, 180},
          {7, fifthFaster + 1, 180}}},
        {"a steep ramp from the start",
         {{0, 120}, {4, 960}},
         {{-4, -2, 120}, {4, 60.0 / 210 * std::log(8.0), 960}}},
        {"a first point after the start",
         {{8, 120}, {12, 180}},
         {{4, 2, 120}, {8, 4, 120}, {12, 4 + fifthFaster, 180}}},
        {"a step at the first point",
         {{8, 120}, {8, 180}, {10, 180}},
         {{4, 2, 120}, {8, 4, 180}, {14, 6, 180}}},
        {"a step after a ramp",
         {{0, 120}, {4, 180}, {4, 60}, {6, 60}},
         {{4, fifthFaster, 60}, {5, fifthFaster + 1, 60}}},
    };
    for (const auto& [name, points, places] : cases) {
        SCOPED_TRACE(name);
        const LiveTempo tempo{points};
        for (const auto& [beat, seconds, bpm] : places) {
            SCOPED_TRACE(beat);
            EXPECT_NEAR(tempo.SecondsAt(beat), seconds, 1e-9);
            EXPECT_NEAR(tempo.BeatAt(seconds), beat, 1e-9);
            EXPECT_NEAR(tempo.BpmAt(beat), bpm, 1e-9);
        }
    }
}

} // namespace
} // namespace standin
