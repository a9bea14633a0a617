#include "api/function_lookup.h"
#include "tests/support/host_test.h"

#include <gtest/gtest-spi.h>

#include <chrono>
#include <thread>

namespace standin {
namespace {

/// A test of its own, whose fixture comes and goes inside the real one.
class InnerTest final : public HostTest {
public:
    // Runs the body during construction, when the base fixture is already complete. Rules about
    // things left open can only be judged when the object is destroyed.
    explicit InnerTest(void (*body)(Project&)) { body(project()); }
    // Nothing runs it, but without it the class would be abstract.
    void TestBody() override {}
};

TEST(Rules, EachOneFailsTheTestThatBreaksIt)
{
    const std::pair<const char*, void (*)(Project&)> cases[] = {
        {"CountTrackMediaItems",
         [](Project& project) {
             // The handle is taken before the track is removed, so the call below gets one that no
             // longer names a track.
             MediaTrack* stale = AddTrack(project).Handle();
             project.RemoveTrack(*project.TrackAt(0));
             reaper::CountTrackMediaItems(stale);
         }},
        {"CountTakes",
         [](Project& project) {
             // A live handle of the wrong kind: a track passed as an item.
             reaper::CountTakes(reinterpret_cast<MediaItem*>(AddTrack(project).Handle()));
         }},
        {"CountTracks was called from another thread",
         [](Project&) { std::jthread{[] { reaper::CountTracks(nullptr); }}; }},
        {"Audio_Init was called, which the stand-in does not model",
         [](Project&) { reaper::Audio_Init(); }},
        {"\"pcmsrc\" is not modelled",
         [](Project& project) { reaper::plugin_register("pcmsrc", &project); }},
        {"an undo block was left open", [](Project&) { reaper::Undo_BeginBlock(); }},
        {"PreventUIRefresh was left raised", [](Project&) { reaper::PreventUIRefresh(1); }},
        {"PreventUIRefresh was lowered", [](Project&) { reaper::PreventUIRefresh(-1); }},
    };
    // Passes only if exactly one non-fatal failure occurs and contains the text, so a case must
    // not break a second rule. The temporary is destroyed within the checked statement, which
    // brings in the failures found at the end.
    for (const auto& rule : cases)
        EXPECT_NONFATAL_FAILURE(InnerTest{rule.second}, rule.first);
}

using Lookup = HostTest;

TEST_F(Lookup, EveryNameOfTheInterfaceResolvesUnlessItIsHidden)
{
    EXPECT_EQ(LoadHostFunctions(), 0);
    EXPECT_EQ(LookUpFunction("NoSuchFunction"), nullptr);
    // Hiding acts on the next load, whose result counts the names that were not found: 0 before, 2
    // after.
    HideFunction(host, "ViewPrefs");
    HideFunction(host, "ShowConsoleMsg");
    EXPECT_EQ(LoadHostFunctions(), 2);
}

TEST_F(Lookup, CallsAreMeteredOnTheInterfaceThreadOnly)
{
    host.calls.MeasureTime(true);
    // Joined before the next call, so the count of 1 can't depend on timing.
    std::jthread{[] { reaper::time_precise(); }}.join();
    reaper::SetExtState("a", "b", "c", true);
    EXPECT_EQ(host.calls.Count(), 1U);
    EXPECT_GT(host.calls.TimeInsideHost().count(), 0);
}

TEST_F(Lookup, TheTimeInsideTheHostIsMostOfTheTimeOfItsCalls)
{
    using Clock = std::chrono::steady_clock;
    host.calls.MeasureTime(true);
    const Clock::time_point start = Clock::now();
    for (int call = 0; call < 2000; ++call)
        reaper::SetExtState("section", "key", "a value to keep", false);
    // Read before metering stops, so the metered calls lie wholly within this span and their sum
    // can't exceed it. The call after MeasureTime(false) must add nothing.
    const Clock::duration spent = Clock::now() - start;
    host.calls.MeasureTime(false);
    reaper::SetExtState("section", "key", "", false);

    EXPECT_GT(host.calls.TimeInsideHost(), spent / 2);
    EXPECT_LE(host.calls.TimeInsideHost(), spent);
}

} // namespace
} // namespace standin
