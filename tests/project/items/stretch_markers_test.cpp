/*
 * Checks two calculations for stretch markers: whether a marker still lies inside its item at a
 * given zoom, and where the handle for a rate is drawn.
 */
#include "project/items/stretch_markers.h"

#include "tests/support/host_test.h"

namespace orvik {
namespace {

using StretchMarkersTest = standin::HostTest;

TEST_F(StretchMarkersTest, AMarkerCountsAsInsideUpToTheItemsLastPixel)
{
    MediaItem* item = standin::AddAudioItem(standin::AddTrack(project()), 5.0, 2.0).Handle();
    MediaItem_Take* take = reaper::GetActiveTake(item);
    // At rate 1 the marker is 0.05 s past the 2 s item: half a pixel at 10 pixels a second, but 5
    // pixels at 100. Rate 2 brings it to 1.025 s. Index 1 does not exist and gives false.
    reaper::SetTakeStretchMarker(take, -1, 2.05, nullptr);

    EXPECT_TRUE(IsStretchMarkerInsideItem(take, 0, 1.0, 10.0));
    EXPECT_FALSE(IsStretchMarkerInsideItem(take, 0, 1.0, 100.0));
    EXPECT_TRUE(IsStretchMarkerInsideItem(take, 0, 2.0, 100.0));
    EXPECT_FALSE(IsStretchMarkerInsideItem(take, 1, 1.0, 10.0));
}

TEST(StretchHandle, LeansLeftForFasterRates)
{
    // Half the width less 4 is the reach. For rate 0.5 and width 100 that gives 50 + 46 * 0.5 =
    // 73, and rate 2 mirrors it to 27. At width 2 the result would be negative and is held at 0.
    const std::tuple<double, int, double> cases[] = {
        {2, 100, 27},       {0.5, 100, 73},  {1, 101, 50},
        {0.01, 100, 95.54}, {0.01, 6, 2.01}, {0.01, 2, 0},
    };
    for (const auto& [rate, width, x] : cases)
        EXPECT_NEAR(StretchRateToHandleX(rate, width), x, 1e-9) << rate << " in " << width;
}

} // namespace
} // namespace orvik
