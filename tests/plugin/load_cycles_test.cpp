#include "gui/leak_watch.h"
#include "model/rules.h"
#include "tests/support/dll_test.h"

namespace standin {
namespace {

using LoadCyclesTest = DllTest;
using testing::IsEmpty;

// Each unload is checked for registrations, windows, hooks, timers and subclasses left behind;
// what Windows does not tie to the library is counted here.
TEST_F(LoadCyclesTest, AHundredLoadsAndUnloadsLeaveNothingBehind)
{
    Track& track = AddTrack(project(), "Bass");
    AddAudioItem(track, 1.0, 2.0).Select();
    const auto cycle = [&] {
        StartExtension();
        RunAction("ORVIK_SETTING");
        RunAction("ORVIK_TR_NOTES");
        Tick();
        UnloadExtension();
    };
    // The first round fills Windows' caches.
    cycle();
    const int gdiObjects = CountGdiObjects();
    const int threads = CountThreads();

    for (int round = 0; round < 100 && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        cycle();
        EXPECT_THAT(host.registrations.Keys(), IsEmpty());
        EXPECT_THAT(TakeBrokenRules(), IsEmpty());
    }
    EXPECT_EQ(CountGdiObjects(), gdiObjects);
    // Wine starts and ends a worker thread of its own when it sees fit. A thread left by each
    // round would add a hundred.
    EXPECT_LE(CountThreads(), threads + 1);
}

} // namespace
} // namespace standin
