#include "tests/support/live_reference.h"

#include <gtest/gtest.h>

// The comparisons of what a take plays with what Live plays excuse a whole pass of a loop at its
// seam, and only there: a rule any looser would pass a take that runs on past its loop.

namespace standin {
namespace {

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
