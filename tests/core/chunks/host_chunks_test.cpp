#include "base/text.h"
#include "core/chunks/chunk_text.h"
#include "core/chunks/fx_chain_transfer.h"
#include "core/chunks/item_chunk.h"
#include "tests/support/host_test.h"

namespace orvik {
namespace {

using standin::Item;
using standin::Track;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class HostChunks : public standin::HostTest {
protected:
    void Rename(std::string_view name)
    {
        SetObjectChunk(track.Handle(), "<TRACK\nNAME " + std::string{name} + "\n>\n");
    }

    /// One effect, without its block.
    std::string MakeChain(const std::string& effect)
    {
        Track& donor = AddTrack(project());
        AddEffect(donor, effect, {{.name = "Gain"}});
        AddEnvelope(donor.effects, 0, 0, {{.time = 0, .value = 1}});
        donor.Select();
        std::string chain = CopySelectedTrackFxChain(FxChainKind::Normal).value().chain;
        donor.Select(false);
        return chain;
    }

    Track& track = AddTrack(project(), "old");
};

TEST_F(HostChunks, AWriteRenewsIdentitiesUnlessTheyAreKept)
{
    const auto guid = AddEffect(track, "A").guid;
    host.config.Set("vstfullstate", 3);
    const std::string chunk = GetObjectChunk(track.Handle(), StateDetail::Light);
    EXPECT_EQ(host.config.Get("vstfullstate"), 3);
    {
        const KeepObjectIds keepIds;
        EXPECT_TRUE(SetObjectChunk(track.Handle(), chunk));
    }
    EXPECT_TRUE(track.effects.At(0)->guid == guid);
    EXPECT_TRUE(SetObjectChunk(track.Handle(), chunk));
    EXPECT_FALSE(track.effects.At(0)->guid == guid);
}

TEST_F(HostChunks, ARefusedCommitKeepsItsChanges)
{
    ChunkParserPatcher patcher{track.Handle()};
    patcher.SetToken({1, "TRACK", "NAME"}, 1, "new name");
    host.transport.Record();
    EXPECT_FALSE(patcher.Commit());
    EXPECT_EQ(track.name, "old");
    host.transport.Stop();
    EXPECT_TRUE(patcher.Commit());
    EXPECT_EQ(track.name, "new name");
}

TEST_F(HostChunks, TheCacheWritesWhenItsOutermostScopeEnds)
{
    {
        const UseChunkCache outer;
        {
            const UseChunkCache inner;
            Rename("new");
        }
        EXPECT_EQ(GetChunkLineToken(GetObjectChunk(track.Handle()), "NAME", 1), "new");
        EXPECT_EQ(track.name, "old");
    }
    EXPECT_EQ(track.name, "new");
}

TEST_F(HostChunks, ChainsTravelBetweenTracks)
{
    track.Select();
    const std::string chain = MakeChain("A");
    EXPECT_THAT(chain, Not(HasSubstr("PARMENV")));
    EXPECT_THAT(chain, Not(HasSubstr("LASTSEL")));

    AppendSelectedTracksFxChain("First", "#NCHAN 6\n" + chain, FxChainKind::Normal);
    AppendSelectedTracksFxChain("Second", "#NCHAN 4\n" + chain, FxChainKind::Normal);
    EXPECT_EQ(track.effects.Count(), 2);
    EXPECT_EQ(track.channelCount, 6);
    EXPECT_FALSE(ApplyFxChainChannelCount(track.Handle(), "#NCHAN 9\n"));

    SetSelectedTracksFxChain("Third", chain, FxChainKind::Normal);
    EXPECT_EQ(track.effects.Count(), 1);
    host.transport.Record();
    SetSelectedTracksFxChain("Refused", "", FxChainKind::Normal);
    EXPECT_THAT(project().undo.Descriptions(), ElementsAre("First", "Second", "Third"));
}

TEST_F(HostChunks, ACopyPassesOverAChainOfWindowStateAlone)
{
    SetObjectChunk(track.Handle(), "<TRACK\nMAINSEND 1 0\n<FXCHAIN\nWNDRECT 1 2 3 4\nSHOW 0\n"
                                   "LASTSEL 0\nDOCKED 0\n>\n>\n");
    ASSERT_THAT(GetObjectChunk(track.Handle()), HasSubstr("WNDRECT"));
    Track& donor = AddTrack(project());
    AddEffect(donor, "A");
    track.Select();
    donor.Select();

    const auto copied = CopySelectedTrackFxChain(FxChainKind::Normal);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->trackNumber, 2);
    EXPECT_THAT(copied->chain, HasSubstr("BYPASS"));
    EXPECT_EQ(CopySelectedTrackFxChain(FxChainKind::Normal, 3), std::nullopt);
    EXPECT_EQ(CopySelectedTrackFxChain(FxChainKind::Normal, -1), std::nullopt);
}

TEST_F(HostChunks, ChainsTravelToAllTakesOrTheActiveOne)
{
    const std::string chain = MakeChain("A");
    Item& item = AddAudioItem(track, 0, 1);
    AddAudioTake(item, "b.wav");
    item.activeTake = 1;
    item.Select();
    const auto counts = [&] {
        return std::vector{item.TakeAt(0)->effects.Count(), item.TakeAt(1)->effects.Count()};
    };

    EXPECT_FALSE(FXChainTakePatcher{item.Handle()}.GetFXChain());
    SetSelectedItemsFxChain("", chain, TakeScope::ActiveTake);
    EXPECT_THAT(counts(), ElementsAre(0, 1));
    EXPECT_THAT(FXChainTakePatcher{item.Handle()}.GetFXChain().value(), HasSubstr("BYPASS"));
    AppendSelectedItemsFxChain("", chain, TakeScope::AllTakes);
    EXPECT_THAT(counts(), ElementsAre(1, 2));
    AppendSelectedItemsFxChain("", chain, TakeScope::ActiveTake);
    EXPECT_THAT(counts(), ElementsAre(1, 3));
    SetSelectedItemsFxChain("", std::nullopt, TakeScope::AllTakes);
    EXPECT_THAT(counts(), ElementsAre(0, 0));
}

TEST_F(HostChunks, ATakesChainFollowsItsOutermostSource)
{
    const std::string source = "<SOURCE SECTION\nLENGTH 1\n<SOURCE WAVE\nFILE a.wav\n>\n>\n";
    MediaItem* item = AddAudioItem(track, 0, 1).Handle();
    const UseChunkCache cache;
    SetObjectChunk(item, "<ITEM\nNAME a\n" + source + ">\n");

    EXPECT_TRUE(FXChainTakePatcher{item}.SetFXChain("", TakeScope::ActiveTake));
    EXPECT_EQ(GetObjectChunk(item),
              "<ITEM\nNAME a\n" + source +
                  "<TAKEFX\nWNDRECT 0 0 0 0\nSHOW 0\nLASTSEL 1\nDOCKED 0\n>\n>\n");
}

TEST_F(HostChunks, TheActiveTakesValuesAreReadAndMarked)
{
    Item& item = AddAudioItem(track, 0, 1);
    AddAudioTake(item, "b.wav").startOffset = 0.25;
    item.activeTake = 1;
    EXPECT_EQ(GetActiveTakeTokenValue(item.Handle(), "SOFFS", 1), 0.25);
    EXPECT_EQ(GetActiveTakeTokenValue(item.Handle(), "SOFFS", 7), 0.0);

    const auto guid = item.guid;
    MarkItemChunkToken(item.Handle(), "SOFFS", 1);
    EXPECT_EQ(item.TakeAt(0)->startOffset, 1.0);
    EXPECT_TRUE(item.guid == guid);
}

} // namespace
} // namespace orvik
