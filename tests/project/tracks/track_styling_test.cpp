/*
 * Runs the started extension and checks which colour a track ends up with from its name, the
 * palette or the user's hand. Tracks are added before StartExtension; Restyle then announces a
 * changed track list and lets one tick pass, after which the colours are read. A later rename
 * needs just another tick.
 */
#include "tests/support/dll_test.h"

namespace standin {
namespace {

/// In the host's native order, blue high and red low.
constexpr int Native(int red, int green, int blue)
{
    // Native(133, 253, 101) is 0x65FD85 plus the flag.
    return red | green << 8 | blue << 16 | kCustomColorFlag;
}

/// The rules' own colours carry a bit above the flag through.
constexpr int kRuleBit = 0x2000000;

class TrackStyling : public DllTest {
protected:
    void Restyle()
    {
        project().NotifyTrackList();
        Tick();
    }
};

TEST_F(TrackStyling, NamesGetTheirRulesColoursAndOthersThePalette)
{
    Track& vocals = AddTrack(project(), "Lead Vocals");
    Track& bass = AddTrack(project(), "Bass");
    Track& keys = AddTrack(project(), "Keys");
    Track& rapture = AddTrack(project(), "Rapture");
    Track& pads = AddTrack(project(), "Pads");
    StartExtension();
    Restyle();

    EXPECT_EQ(vocals.color, Native(133, 253, 101) | kRuleBit);
    EXPECT_EQ(bass.color, Native(253, 52, 52) | kRuleBit);
    EXPECT_EQ(keys.color, 0xC0E91F | kCustomColorFlag);
    // This name gets no colour at all, though the tracks before and after it take one from the
    // palette.
    EXPECT_EQ(rapture.color, 0);
    EXPECT_EQ(pads.color, 0x27A3FD | kCustomColorFlag);
    EXPECT_EQ(project().Master().color, 0);
}

TEST_F(TrackStyling, AColourSetByHandSurvivesARename)
{
    Track& track = AddTrack(project(), "Lead Vocals");
    Track& own = AddTrack(project(), "Guitar");
    own.color = Native(1, 2, 3);
    StartExtension();
    Restyle();
    EXPECT_EQ(own.color, Native(1, 2, 3));

    track.color = Native(9, 9, 9);
    project().Changed();
    // The new name has a rule of its own, as the first test shows, yet the colour set by hand must
    // stay.
    track.SetName("Bass");
    Tick();
    EXPECT_EQ(track.color, Native(9, 9, 9));
}

TEST_F(TrackStyling, ARenameToRapTakesAwayThePaletteColour)
{
    Track& track = AddTrack(project(), "Synth");
    StartExtension();
    Restyle();
    // Without a palette colour to begin with, the zero at the end would prove nothing.
    ASSERT_NE(track.color, 0);
    track.SetName("rap");
    Tick();
    EXPECT_EQ(track.color, 0);
}

} // namespace
} // namespace standin
