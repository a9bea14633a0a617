#include "project/tracks/track_guid.h"

#include "tests/support/host_test.h"

namespace orvik {
namespace {

using TrackGuid = standin::HostTest;

std::string GuidText(MediaTrack* track)
{
    char text[64]{};
    reaper::guidToString(reaper::GetTrackGUID(track), text);
    return text;
}

TEST_F(TrackGuid, FindsATrackByTheTextOfItsGuid)
{
    AddTrack(project(), "A");
    MediaTrack* b = AddTrack(project(), "B").Handle();
    EXPECT_EQ(FindTrackByGuid(nullptr, GuidText(b).c_str()), b);
    EXPECT_EQ(FindTrackByGuid(nullptr, "{00000000-0000-0000-0000-000000000001}"), nullptr);
    EXPECT_EQ(FindTrackByGuid(nullptr, "not a guid"), nullptr);
    EXPECT_EQ(FindTrackByGuid(nullptr, nullptr), nullptr);

    // The master's own GUID is not saved, so it answers to zero; it is not among the tracks.
    MediaTrack* master = reaper::GetMasterTrack(nullptr);
    EXPECT_TRUE(TrackHasGuid(master, reaper::Guid{}));
    EXPECT_EQ(FindTrackByGuid(nullptr, GuidText(master).c_str()), nullptr);
}

} // namespace
} // namespace orvik
