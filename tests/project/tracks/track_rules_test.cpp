#include "project/razor/razor_cache.h"
#include "project/tracks/project_commands.h"
#include "project/tracks/track_styling.h"
#include "tests/support/host_test.h"

namespace orvik {
namespace {

using standin::Track;

class TrackRules : public standin::HostTest {
protected:
    // Resets the applied marks first, so a second rule in the same test meets records that count
    // as not yet styled.
    void Apply(const TrackRoleRule& rule)
    {
        FlatSet<Tr_Setting>& settings = g_TrackSettingsStore.Get();
        for (Tr_Setting& record : settings) {
            record.colourApplied = record.iconApplied = false;
            record.layoutApplied = {};
        }
        ApplyTrackRoleRule(settings, rule);
    }
};

TEST_F(TrackRules, TokensMatchPropertiesAndOtherPatternsTheName)
{
    Track& folder = AddTrack(project(), "Strings");
    Track& child = AddTrack(project(), "Violin");
    Track& last = AddTrack(project(), "Cello");
    Track& after = AddTrack(project(), "(Folder) pad");
    MakeFolder(folder, last);
    const auto colours = [&] {
        return std::vector<int>{folder.color, child.color, last.color, after.color};
    };
    // A rule writes red in the high byte, a track keeps it in the low one: 0xFF0000 arrives as
    // 0xFF plus the flag.
    constexpr int kRed = 0xFF0000;
    constexpr int kNative = 0xFF | standin::kCustomColorFlag;

    Apply({.pattern = "(folder)", .colour = kRed});
    EXPECT_THAT(colours(), testing::ElementsAre(kNative, 0, 0, 0));
    Apply({.pattern = "(children)", .colour = kRed});
    EXPECT_THAT(colours(), testing::ElementsAre(kNative, kNative, kNative, 0));
    // In capitals this is no token but a pattern for the name, matched without regard to case. It
    // adds the fourth track; the others still wear their earlier colour.
    Apply({.pattern = "(FOLDER)", .colour = kRed});
    EXPECT_THAT(colours(), testing::ElementsAre(kNative, kNative, kNative, kNative));
    EXPECT_EQ(project().Master().color, 0);
}

TEST_F(TrackRules, ARuleHidesATrackAndShowsItAgainWhenItNoLongerDoes)
{
    Track& track = AddTrack(project(), "Click");
    // The first layout is for the panel and the second for the mixer, where the empty text changes
    // nothing.
    TrackRoleRule hide{.pattern = "click", .layouts = {"(hide)", ""}};
    Apply(hide);
    EXPECT_FALSE(track.shownInPanel);
    EXPECT_TRUE(track.shownInMixer);

    Apply({.pattern = "click", .layouts = {"Small", ""}});
    EXPECT_TRUE(track.shownInPanel);
    EXPECT_EQ(track.panelLayout, "Small");
}

TEST_F(TrackRules, AnIconIsGivenOnlyWhereTheUserChoseNone)
{
    Track& plain = AddTrack(project(), "Kick");
    Track& own = AddTrack(project(), "Kick 2");
    own.icon = "mine.png";
    Apply({.pattern = "kick", .icon = "drum.png"});
    EXPECT_EQ(plain.icon, "drum.png");
    EXPECT_EQ(own.icon, "mine.png");

    // An icon that came from a rule does not count as the user's choice, so the next rule may
    // replace it.
    Apply({.pattern = "kick", .icon = "kick.png"});
    EXPECT_EQ(plain.icon, "kick.png");
}

TEST_F(TrackRules, TheRazorDumpPrintsFourLinesAndOneForEachSpan)
{
    Track& track = AddTrack(project(), "Drums");
    // The second envelope keeps its defaults, which print as -1 for both points.
    g_RazorCache = {{.onTrack = true,
                     .track = track.Handle(),
                     .startTime = 1.5,
                     .endTime = 2,
                     .areaBottom = 1,
                     .envelopes = {{.firstPoint = 0, .lastPoint = 2}, {}}}};
    DumpRazorAreas();
    EXPECT_EQ(host.console, "tr_name Drums\ni.SetOnTrack 1\ni.startTime 1.5 i.endTime 2\n"
                            "i.areaTop 0 i.areaBottom 1\nenvName  sid 0 eid 2\n"
                            "envName  sid -1 eid -1\n");
}

} // namespace
} // namespace orvik
