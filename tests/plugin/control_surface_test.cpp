/*
 * Calls control surfaces through functions compiled for Microsoft's ABI, to show that virtual
 * calls and deletion arrive where they should.
 */
#include "plugin/control_surface.h"

#include "project/envelopes/vol_pan_snapshots.h"
#include "tests/support/host_test.h"

extern "C" {
// These are bound by C linkage alone to functions that declare the class themselves, so the
// compiler cannot notice when the order of virtual methods differs.
const char* CallGetTypeString(IReaperControlSurface* surface);
void CallSetTrackListChange(IReaperControlSurface* surface);
void CallDelete(IReaperControlSurface* surface);
}

namespace orvik {
namespace {

using ControlSurfaceTest = standin::HostTest;

TEST_F(ControlSurfaceTest, AnswersACallerBuiltForMicrosoftsAbi)
{
    AddTrack(project()).SetVolume(0.5);
    IReaperControlSurface* surface = new OrvikTimeSlice;

    EXPECT_STREQ(CallGetTypeString(surface), "");
    CallSetTrackListChange(surface);
    ASSERT_EQ(g_TrackVolPanSnapshots.size(), 1U);
    EXPECT_EQ(g_TrackVolPanSnapshots[0].volume, 0.5);
    CallDelete(surface);
}

TEST(HostObject, IsDestroyedAndFreedByThatCaller)
{
    static int steps = 0;
    struct Surface final : reaper::Implementation<Surface, IReaperControlSurface> {
        ~Surface() { ++steps; }
        static void* operator new(std::size_t size) { return ::operator new(size); }
        static void operator delete(void* memory)
        {
            ++steps;
            ::operator delete(memory);
        }
    };
    CallDelete(new Surface);
    // One step comes from the destructor and one from operator delete, so 2 means that both ran.
    EXPECT_EQ(steps, 2);
}

} // namespace
} // namespace orvik
