/*
 * Checks which stretch of time a take's hint covers, given a razor area built from the project
 * through BuildRazorCache.
 */
#include "arrange/envelope_hover_hint.h"

#include "tests/support/host_test.h"

#include <optional>
#include <vector>

namespace orvik {
namespace {

using namespace standin;

struct EnvelopeHoverHint : HostTest {
    Track& track = AddTrack(project());
};

TEST_F(EnvelopeHoverHint, ATakeEnvelopesHintLiesOverTheItemOfItsTakeWhicheverIsActive)
{
    Item& item = AddAudioItem(track, 2, 4);
    AddAudioTake(item, "second.wav");
    const Item& outside = AddAudioItem(track, 8, 1);
    AddRazorArea(track, 1, 5);
    project().Changed();
    const std::vector<orvik::RazorArea> areas = BuildRazorCache();
    ASSERT_EQ(areas.size(), 1u);

    for (const auto& take : item.takes) {
        // The item runs from 2 to 6 and the area from 1 to 5, so both takes get the shared part, 2
        // to 5.
        const std::optional<TimeRange> range = TakeHintRange(areas[0], take->Handle());
        ASSERT_TRUE(range);
        EXPECT_EQ(range->start, 2);
        EXPECT_EQ(range->end, 5);
    }
    // This item runs from 8 to 9, beyond the area, so there is no range.
    EXPECT_FALSE(TakeHintRange(areas[0], outside.takes[0]->Handle()));
}

} // namespace
} // namespace orvik
