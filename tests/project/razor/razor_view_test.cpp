/*
 * Checks the razor areas as seen in the arrange view: which lane the mouse is over, and what is
 * painted for areas held in the paint cache. Mouse points and pixels are derived from the host's
 * layout, so they follow the lanes wherever these lie.
 */
#include "project/razor/razor_view.h"

#include "tests/project/geometry/overlay_test.h"

namespace orvik {
namespace {

using namespace standin;
using RazorView = OverlayTest;

TEST_F(RazorView, TheMouseIsOverAnAreaOnlyOnThatAreasLane)
{
    Envelope& pan = AddEnvelope(track, "<PANENV2", {{0.0}});
    AddRazorArea(track, 1.0, 2.0);
    AddRazorArea(pan, 3.0, 4.0);
    const int trackY = host.layout.BoundsOf(track).Center().y;
    const int laneY = host.layout.BoundsOf(pan).Center().y;

    // Both edges of an area belong to it, 1.0 as well as 2.0. An area on the envelope does not
    // count at the same time on the track, nor the reverse.
    const struct {
        double time;
        int y;
        bool over;
    } cases[] = {{1.0, trackY, true},      {2.0, trackY, true}, {2.02, trackY, false},
                 {3.5, trackY, false},     {3.5, laneY, true},  {1.5, laneY, false},
                 {1.5, laneY + 200, false}};
    for (const auto& [time, y, over] : cases) {
        MoveMouse({host.layout.PointAt(track, time).x, y});
        EXPECT_EQ(IsMouseOverRazorArea(), over) << time << ", " << y;
    }
}

TEST_F(RazorView, HeldAreasAreOutlinedInGodModeOnly)
{
    Track& deleted = AddTrack(project());
    AddRazorArea(deleted, 1.0, 3.0);
    AddRazorArea(track, 1.0, 3.0);
    FillRazorPaintCache();
    // With the real area cleared, whatever is painted comes from the cache. The held area of the
    // removed track has no lane left to be drawn on.
    WriteRazorEntries(track.Handle(), {});
    project().RemoveTrack(deleted);

    const Point edge = host.layout.PointAt(track, 3.0);
    const Screenshot plain = Capture(ArrangeView());
    PaintOverArrange(PaintRazorAreas);
    EXPECT_TRUE(Capture(ArrangeView()) == plain);

    g_GodMode = true;
    PaintOverArrange(PaintRazorAreas);
    SaveScreenshot("razor_outline");
    EXPECT_NE(PixelAt(edge), plain.At(edge));
    // The middle keeps its pixel, so the area is outlined and not filled.
    const Point middle = host.layout.PointAt(track, 2.0);
    EXPECT_EQ(PixelAt(middle), plain.At(middle));
}

} // namespace
} // namespace orvik
