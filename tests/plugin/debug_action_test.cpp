/*
 * Runs the debug action with the pointer first near an item's lower edge and then at a spot
 * without a zone, and compares the printed line.
 */
#include "tests/support/dll_test.h"

namespace standin {
namespace {

using DebugActionTest = DllTest;

TEST_F(DebugActionTest, PrintsTheZoneUnderThePointer)
{
    Track& track = AddTrack(project());
    Item& item = AddAudioItem(track, 1.0, 2.0);
    StartExtension();
    host.console.clear();

    const Rect bounds = host.layout.BoundsOf(item);
    MoveMouse({bounds.x + bounds.width / 2, bounds.y + bounds.height - 4});
    RunAction("ORVIK_DEBUG");
    EXPECT_EQ(host.console, "ZoneElementsTT[pop + 1] SelectZone\n");

    // Emptied again so that the exact match sees the second run alone.
    host.console.clear();
    MoveMouse({5, 5});
    RunAction("ORVIK_DEBUG");
    EXPECT_EQ(host.console, "ZoneElementsTT[pop + 1] Nozone\n");
}

} // namespace
} // namespace standin
