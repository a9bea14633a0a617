/*
 * Checks moving, removing, reading and replacing the effects of a track. Tests build a chain of A,
 * B and C, call the function under test and read the order back as a short string. A take on the
 * same track carries an effect of its own, which guards against changing the wrong chain.
 */
#include "project/tracks/fx_chain.h"

#include "tests/support/host_test.h"

namespace orvik {
namespace {

using testing::HasSubstr;

class FxChain : public standin::HostTest {
protected:
    standin::Track& AddTrackWithABC()
    {
        standin::Track& track = AddTrack(project());
        for (const char* name : {"A", "B", "C"})
            AddEffect(track, name);
        AddEffect(*AddAudioItem(track, 0, 1).ActiveTake(), "T");
        return track;
    }

    static std::string Order(const standin::Track& track)
    {
        std::string order;
        for (const auto& effect : track.effects.effects)
            order += effect->name.back();
        return order;
    }
};

TEST_F(FxChain, MovesAndRemovesWithinTheChain)
{
    // A direction of 1 moves the effect towards the end, -1 towards the start, and 0 removes it.
    // Moves past either end, missing effects and other directions leave ABC and return false.
    const struct {
        int fxId;
        int what;
        std::string order;
    } cases[] = {
        {1, 1, "ACB"}, {1, -1, "BAC"}, {0, 0, "BC"},  {2, 0, "AB"},  {0, -1, "ABC"},
        {2, 1, "ABC"}, {3, -1, "ABC"}, {5, 0, "ABC"}, {0, 2, "ABC"},
    };
    for (const auto& [fxId, what, order] : cases) {
        standin::Track& track = AddTrackWithABC();
        EXPECT_EQ(Orvik_MoveDeleteFX(track.Handle(), fxId, what), order != "ABC");
        EXPECT_EQ(Order(track), order);
        EXPECT_EQ(track.items[0]->ActiveTake()->effects.Count(), 1);
    }
    EXPECT_FALSE(Orvik_MoveDeleteFX(nullptr, 0, 0));
}

TEST_F(FxChain, AMovedEffectKeepsItsIdentityAndIsSelected)
{
    standin::Track& track = AddTrackWithABC();
    // The tuple holds copies, so the move cannot change what is compared.
    const auto guids = std::tuple{track.guid, track.effects.At(1)->guid, track.effects.At(2)->guid};
    ASSERT_TRUE(Orvik_MoveDeleteFX(track.Handle(), 1, 1));
    EXPECT_TRUE(guids ==
                std::tie(track.guid, track.effects.At(2)->guid, track.effects.At(1)->guid));
    EXPECT_THAT(GetTrackFxChainChunk(track.Handle()).value(), HasSubstr("LASTSEL 2\n"));

    // An effect index of -1 means the selected one. The move above left B selected at 2, so going
    // up restores ABC.
    ASSERT_TRUE(Orvik_MoveDeleteFX(track.Handle(), -1, -1));
    EXPECT_EQ(Order(track), "ABC");

    // Showing the chain at A selects it. After the move the open chain has to follow A to index 1.
    reaper::TrackFX_Show(track.Handle(), 0, 1);
    ASSERT_TRUE(Orvik_MoveDeleteFX(track.Handle(), -1, 1));
    EXPECT_EQ(Order(track), "BAC");
    EXPECT_EQ(reaper::TrackFX_GetChainVisible(track.Handle()), 1);
}

TEST_F(FxChain, NothingIsWrittenWhileRecording)
{
    standin::Track& track = AddTrackWithABC();
    const auto before = GetTrackFxChainChunk(track.Handle());
    host.transport.Record();
    EXPECT_FALSE(Orvik_MoveDeleteFX(track.Handle(), 1, 1));
    EXPECT_FALSE(ShowOrSelectTrackFx(track.Handle(), 1));
    EXPECT_FALSE(SetTrackFxChainChunk(track.Handle(), std::nullopt));
    EXPECT_EQ(GetTrackFxChainChunk(track.Handle()), before);
}

TEST_F(FxChain, OnlyABlockReplacesTheChainAndOnlyNothingClearsIt)
{
    standin::Track& track = AddTrack(project());
    AddEffect(*AddAudioItem(track, 0, 1).ActiveTake(), "T");
    // The take's effect T must not be mistaken for a chain of the track.
    EXPECT_FALSE(GetTrackFxChainChunk(track.Handle()));

    const std::string block = GetTrackFxChainChunk(AddTrackWithABC().Handle()).value();
    EXPECT_TRUE(SetTrackFxChainChunk(track.Handle(), block));
    // An empty text is refused and does not clear the chain; that takes nullopt. A block without
    // its closing line is refused too.
    for (const char* text : {"", "BYPASS 0 0\n", "<FXCHAIN", "<FXCHAIN\nSHOW 0\n"})
        EXPECT_FALSE(SetTrackFxChainChunk(track.Handle(), text)) << text;
    EXPECT_EQ(Order(track), "ABC");

    EXPECT_TRUE(SetTrackFxChainChunk(track.Handle(), std::nullopt));
    EXPECT_EQ(Order(track), "");
}

} // namespace
} // namespace orvik
