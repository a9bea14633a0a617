#include "gui/leak_watch.h"
#include "model/rules.h"
#include "tests/support/dll_test.h"

namespace standin {
namespace {

using LoadCyclesTest = DllTest;
using testing::IsEmpty;

// Each unload is checked for registrations, windows, hooks, timers and subclasses left behind;
// what Windows does not tie to the library is counted here. A round installs what start-up does
// (the docked browser panel among it), hooks an open MIDI editor, opens the tool windows over the
// arrange view and lets God Mode draw over an item.
TEST_F(LoadCyclesTest, AHundredLoadsAndUnloadsLeaveNothingBehind)
{
    Track& track = AddTrack(project(), "Bass");
    Item& item = AddAudioItem(track, 1.0, 2.0);
    item.Select();
    Item& clip = AddMidiItem(track, 4.0, 2.0, {{.start = 0, .end = 480, .pitch = 60}});
    WriteResourceFile("reaper-kb.ini", "KEY 1 71 _ORVIK_GMODE 0\r\n");
    ReadyBrowserPanelDocking();
    // Open throughout, and away from the arrange view: each load hooks it, each unload lets go.
    windows().OpenMidiEditor(clip.takes.front()->Handle(), {0, 600, 500, 160});
    const auto cycle = [&] {
        StartExtension();
        RunAction("ORVIK_SETTING");
        RunAction("ORVIK_TR_NOTES");
        RunAction("ORVIK_REN_IT");
        MoveMouse(host.layout.BoundsOf(item).Center());
        {
            const HeldKeys godMode{'G'};
            RunAction("ORVIK_GMODE");
            Tick(2);
        }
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
