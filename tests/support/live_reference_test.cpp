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

// The comparisons of what a take plays with what Live plays excuse a whole pass of a loop at its
// seam, and only there: a rule any looser would pass a take that runs on past its loop.
TEST(LoopSeam, ExcusesAPassOfTheLoopOnlyWithinTenMillisecondsOfTheSeam)
{
    const LiveLoopSamples loop{.startSeconds = 1, .endSeconds = 3};
    struct Case {
        const char* what;
        double played;
        double expected;
        std::optional<LiveLoopSamples> loop;
        double apart;
    };
    for (const Case& seconds : {
             Case{"the two ends of the seam", 1, 3, loop, 0},
             Case{"either side of the seam", 1.004, 2.998, loop, 0.006},
             Case{"a pass off, 9 ms past the seam", 1.009, 3.009, loop, 0},
             Case{"a pass off, 9 ms before the seam", 0.991, 2.991, loop, 0},
             Case{"a pass off, 20 ms past the seam", 1.02, 3.02, loop, 2},
             Case{"a pass before the loop, against its start", -0.998, 1.002, loop, 2},
             Case{"a pass beyond the loop, against its end", 4.998, 2.998, loop, 2},
             Case{"a pass off in the middle of the loop", 1.5, 3.5, loop, 2},
             Case{"half a pass off, at the seam", 2, 1, loop, 1},
             Case{"apart inside the loop", 1.25, 1.75, loop, 0.5},
             Case{"a pass off with no loop", 1, 3, std::nullopt, 2},
         }) {
        EXPECT_NEAR(SampleSecondsApart(seconds.played, seconds.expected, seconds.loop),
                    seconds.apart, 1e-9)
            << seconds.what;
    }
}

} // namespace
} // namespace standin
