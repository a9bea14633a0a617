#include "project/tracks/track_visibility.h"

#include "tests/support/host_test.h"

namespace orvik {
namespace {

using TrackVisibility = standin::HostTest;

TEST_F(TrackVisibility, AsksThePanelAndForTheMasterTheViewOption)
{
    standin::Track& shown = AddTrack(project());
    standin::Track& hidden = AddTrack(project());
    hidden.shownInPanel = false;
    project().Changed();

    EXPECT_TRUE(IsTrackShownInTcp(shown.Handle()));
    EXPECT_FALSE(IsTrackShownInTcp(hidden.Handle()));
    EXPECT_FALSE(IsTrackShownInTcp(nullptr));
    EXPECT_FALSE(IsTrackShownInTcp(project().Master().Handle()));
    host.config.Set("showmaintrack", 1);
    project().Changed();
    EXPECT_TRUE(IsTrackShownInTcp(project().Master().Handle()));

    // The option is the host's 32-bit value; a variable of that name of another width is not it.
    host.config.preferences.Define("showmaintrack", std::int8_t{1});
    EXPECT_FALSE(IsTrackShownInTcp(project().Master().Handle()));
}

} // namespace
} // namespace orvik
