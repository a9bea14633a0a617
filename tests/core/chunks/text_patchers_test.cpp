#include "base/text.h"
#include "core/chunks/chunk_text.h"
#include "core/chunks/envelope_patchers.h"
#include "core/chunks/fx_chain_patchers.h"
#include "core/chunks/take_patcher.h"
#include "core/chunks/take_scanner.h"
#include "model/state_context.h"

#include <gmock/gmock.h>

#include <functional>

namespace orvik {
namespace {

using testing::ElementsAre;

TEST(FxChainTrackPatcher, ReplacesTheChainAndNothingElse)
{
    const std::string head =
        "<TRACK\nNAME ==DRUMS==\n<NOTES\n|a 12\" 'single\n|" + std::string(20'000, 'x') + "\n>\n";
    const std::string send = "MAINSEND 1 0\n";
    const std::string old = "<FXCHAIN\n<VST a\nAA==\n>\n# comment\n>\n";
    const std::string fresh = "<FXCHAIN\nSHOW 0\nLASTSEL 1\nDOCKED 0\nBYPASS 0\n>\n";
    const std::string input = "<FXCHAIN_REC\n<VST b\nBB==\n>\nWAK 0\n>\n";
    const std::string tail = "<ITEM\n<TAKEFX\n<VST c\nCC==\n>\n>\n>\n>\n";
    const std::pair<std::string, std::string> cases[] = {
        {send + old + input, send + fresh + input},
        {send + input + old, send + fresh + input},
        {send, send + fresh},
        {input + old, input + fresh},
        {old + send, fresh + send},
        {"", ""},
    };
    for (const auto& [before, after] : cases) {
        std::string text = head;
        text.append(before).append(tail);
        std::string expected = head;
        expected.append(after).append(tail);
        EXPECT_EQ(FXChainTrackPatcher{text}.SetFXChain("BYPASS 0"), before != after);
        EXPECT_TRUE(text == expected) << before;
    }

    std::string unclosed = "<TRACK\n" + send + "<FXCHAIN\n<VST a\n>\n";
    EXPECT_FALSE(FXChainTrackPatcher{unclosed}.SetFXChain(""));

    std::string text = head + send + old + input + tail;
    EXPECT_EQ(ChunkParserPatcher{text}.CountInputFx(), 1);
    EXPECT_TRUE(FXChainTrackPatcher{text}.SetFXChain("BYPASS 0\n", FxChainKind::Input));
    EXPECT_TRUE(text == head + send + ReplaceAll(fresh, "CHAIN", "CHAIN_REC") + old + tail);
}

TEST(LearnChannelPatcher, MovesEveryEffectOrOne)
{
    const auto track = [](const std::string& first, const std::string& second) {
        return "<TRACK\n<FXCHAIN\nBYPASS 0 0\nPARMLEARN 5 " + first +
               " 0\nBYPASS 0 0 0\nPARMLEARN 2:wet " + second + " 0\n>\n>\n";
    };
    std::string text = track("176", "1973");
    EXPECT_TRUE(LearnChannelPatcher{text}.SetLearnChannel(3));
    EXPECT_EQ(text, track("179", "1971"));
    EXPECT_TRUE(LearnChannelPatcher{text}.SetLearnChannel(0, 1));
    EXPECT_EQ(text, track("179", "1968"));
}

TEST(FxSummaryParser, ListsTheTracksOwnChain)
{
    const std::string item = "<ITEM\n<TAKEFX\n<VST take t.dll\n>\n>\n>\n>\n";
    std::string text = "<TRACK\n<FXCHAIN\n<VST \"VST: A\" a.dll\n>\n<JS b \"\"\n>\n>\n" + item;
    EXPECT_THAT(FxSummaryParser{text}.GetFxSummary(),
                ElementsAre(FxSummary{"VST", "VST: A", "a.dll"}, FxSummary{"JS", "b", "b"}));
    text = "<TRACK\n" + item;
    EXPECT_THAT(FxSummaryParser{text}.GetFxSummary(), ElementsAre());
}

std::string ItemWith(const std::string& takes)
{
    return "<ITEM\n<EXT\nNAME x\nTAKE y\n>\n" + takes + ">\n";
}

TEST(TakeParserPatcher, RemovesTheTakeThatTheHostCounts)
{
    const struct {
        std::string before;
        int take;
        std::string after;
    } cases[] = {
        {"NAME A\nTAKE SEL\nNAME B\n", 0, "NAME B\n"},
        {"NAME A\nTAKECOLOR 1\nTAKE\nNAME B\n", 1, "NAME A\nTAKECOLOR 1\n"},
        {"TAKE SEL\nNAME B\n", 0, "NAME B\n"},
        {"TAKE\nNAME B\nTAKE SEL\nNAME C\n", 1, "TAKE SEL\nNAME C\n"},
        {"NAME A\nTAKE NULL\nTAKE SEL\nNAME C\n", 0, "TAKE SEL\nNAME C\n"},
        {"NAME A\n", 1, "NAME A\n"},
    };
    for (const auto& [before, take, after] : cases) {
        std::string text = ItemWith(before);
        EXPECT_EQ(TakeParserPatcher{text}.RemoveTake(take).has_value(), before != after);
        EXPECT_EQ(text, ItemWith(after)) << before;
    }
}

TEST(TakeParserPatcher, ReordersTakesAndGoesOnAfterACommit)
{
    std::string text = ItemWith("NAME A\nTAKE NULL\nTAKE\nNAME C\n");
    TakeParserPatcher patcher{text};
    EXPECT_TRUE(patcher.IsEmptyTake(1));
    EXPECT_FALSE(patcher.IsEmptyTake(2));
    EXPECT_TRUE(patcher.InsertTake(0, patcher.RemoveTake(2).value()));
    EXPECT_TRUE(patcher.InsertTake(9, "TAKE\nNAME D\n"));
    EXPECT_TRUE(patcher.Commit());
    EXPECT_EQ(patcher.CountTakesInChunk(), 4);
    EXPECT_TRUE(patcher.ReplaceTake(patcher.GetTakeChunkPos(2).value(), "TAKE\nNAME B\n"));
    EXPECT_TRUE(patcher.Commit());
    EXPECT_EQ(text, ItemWith("NAME C\nTAKE\nNAME A\nTAKE\nNAME B\nTAKE\nNAME D\n"));
}

TEST(TakeScanPatcher, ReadsAnyNumberOfTakes)
{
    std::string takes = "NAME A\nRECPASS 4\nTAKE\nRECPASS 4\nTAKECOLOR 77 B\n";
    for (int take = 2; take < 2000; ++take)
        takes += "TAKE\n";
    std::string text = ItemWith(takes + "RECPASS 9\n");
    const TakeScan scan = TakeScanPatcher{text}.ScanTakes();
    ASSERT_EQ(scan.recPasses.size(), 2000U);
    EXPECT_EQ(scan.maxRecPass, 9);
    EXPECT_THAT((std::vector{scan.recPasses[0], scan.recPasses[1], scan.recPasses[1999]}),
                ElementsAre(4, 0, 9));
    EXPECT_EQ(scan.takeColors[1], 77);
}

TEST(EnvelopePatchers, EditTheEnvelopesOfTheTrackButNotOfItsTakes)
{
    const std::string volume = "<VOLENV\nARM 0\nPT 0 1 0\nPT 2 1 0\n>\n";
    const std::string parameter = "<PARMENV 0\nARM 1\nPT 3 1 0\n>\n";
    const auto track = [](const std::string& own, const std::string& effect) {
        return "<TRACK\n" + own + "<FXCHAIN\n" + effect +
               ">\n<ITEM\n<VOLENV\nARM 0\nPT 1 1 0\n>\n>\n>\n";
    };

    std::string text = track(volume, parameter);
    EXPECT_EQ(EnvelopeBlocksPatcher{text}.GetTrackEnvelopes(), volume);

    using Arm = ArmEnvelopePatcher;
    EXPECT_TRUE(Arm{text}.ArmEnvelopes(Arm::Envelopes::FxParameter, Arm::Arming::Disarm));
    EXPECT_TRUE(Arm{text}.ArmEnvelopes(Arm::Envelopes::All, Arm::Arming::Toggle));
    EXPECT_TRUE(EnvelopeBlocksPatcher{text}.OffsetEnvelopePoints(0.5));
    EXPECT_EQ(text, track("<VOLENV\nARM 1\nPT 0 1 0\nPT 2.500000 1 0\n>\n",
                          "<PARMENV 0\nARM 1\nPT 3.500000 1 0\n>\n"));

    EXPECT_TRUE(EnvelopeBlocksPatcher{text}.RemoveEnvelopes());
    EXPECT_EQ(text, track("", ""));
}

TEST(EnvelopePatchers, SetTheStateOfOneEnvelope)
{
    for (const bool visOnly : {false, true}) {
        std::string text = "<PANENV2\nACT 1\nVIS 1 1 1\nARM 1\n>\n";
        EnvelopeStatePatcher patcher{text};
        patcher.SetVisOnly(visOnly);
        EXPECT_TRUE(patcher.SetEnvelopeState("PANENV2", 0));
        EXPECT_EQ(patcher.GetChunk(),
                  "<PANENV2\nACT " + std::to_string(visOnly) + "\nVIS 0\nARM 0\n>\n");
    }
}

TEST(ChunkText, EditsLinesByKeyword)
{
    std::string text = "<A\n\nBB 1\nB \"x y\"\nB 3\n>";
    EXPECT_EQ(GetChunkLineToken(text, "B", 1), "x y");
    EXPECT_EQ(GetChunkLineToken(text, "C", 0), "");
    EXPECT_TRUE(ChunkHasLine(text, ">"));
    SetChunkLineByKey(text, "B", "2", "<A");
    SetChunkLineByKey(text, "C", "4", "BB");
    SetChunkLineByKey(text, "D", "5", "");
    ReplaceChunkLineByKey(text, "BB", "E\n");
    InsertBeforeBlockEnd(text, "F");
    EXPECT_EQ(text, "<A\n\nE\nC 4\nB 2\nB 3\nF\n>");
}

TEST(ChunkText, ReadsLinesOfATextAndBlocksOfAProjectBeingLoaded)
{
    std::size_t offset = 0;
    EXPECT_EQ(GetNextChunkLine("A\n\nB", offset), "A");
    EXPECT_EQ(GetNextChunkLine("A\n\nB", offset), "B");
    EXPECT_EQ(GetNextChunkLine("A\n\nB", offset), std::nullopt);
    offset = 0;
    EXPECT_EQ(GetNextChunkLine("A\n\nB", offset, /*keepNewline=*/true), "A\n");

    standin::StateContext project{"SHOW 0\n<VST a\nAA\n>\n>\nNEXT\n"};
    char line[16] = {};
    EXPECT_EQ(ReadChunkBlockFromContext("<FXCHAIN", "<ITEM", project), std::nullopt);
    EXPECT_EQ(ReadChunkBlockFromContext("<FXCHAIN", "<FXCHAIN", project),
              "<FXCHAIN\nSHOW 0\n<VST a\nAA\n>\n>\n");
    ASSERT_EQ(project.GetLine(line, sizeof line), 0);
    EXPECT_STREQ(line, "NEXT");
    EXPECT_EQ(ReadChunkBlockFromContext("<X", "<X 1", project), "<X 1\n");
}

// Each chunk holds something that each edit looks for, but in a place where it must not be taken.
TEST(DamagedChunks, AreNeverChangedByAnEditThatFindsNothing)
{
    const std::string chunks[] = {
        "",
        "\n\n",
        std::string{"\0\xFF\n\x80\n", 5},
        ">\n>\n>\nMAINSEND 1\nPARMLEARN 5 176 0\n",
        "<TRACK",
        "<TRACK\nNAME \"open\n<<\n<\n",
        "<TRACK\n>\n>\n<FXCHAIN\nBYPASS 0\nPARMLEARN 5 176 0\n>\nMAINSEND 1\n",
        "<TRACK\n<X\n<FXCHAIN\n<VST\nAA==\n",
        "<ITEM\n<SOURCE WAVE\nTAKE\n<TAKEFX\n",
        "<TRACK\n<ITEM\n<VOLENV\nPT 1 1\n",
        ">\n<VOLENV2\nPT 1 1\n>\n",
    };
    const std::function<bool(std::string&)> edits[] = {
        [](std::string& text) { return FXChainTrackPatcher{text}.SetFXChain("BYPASS 0\n"); },
        [](std::string& text) { return LearnChannelPatcher{text}.SetLearnChannel(3); },
        [](std::string& text) { return TakeParserPatcher{text}.RemoveTake(1).has_value(); },
        [](std::string& text) { return EnvelopeBlocksPatcher{text}.OffsetEnvelopePoints(1.0); },
        [](std::string& text) { return EnvelopeBlocksPatcher{text}.RemoveEnvelopes(); },
        [](std::string& text) {
            return ChunkParserPatcher{text}.ReplaceSubChunk(FxChainQuery(), "") > 0;
        },
        [](std::string& text) {
            TakeScanPatcher patcher{text};
            FxSummaryParser summary{text};
            return patcher.ScanTakes().recPasses.size() > 1 || !summary.GetFxSummary().empty();
        },
    };
    for (const std::string& chunk : chunks) {
        for (std::size_t edit = 0; edit < std::size(edits); ++edit) {
            std::string text = chunk;
            EXPECT_FALSE(edits[edit](text)) << edit << ": " << chunk;
            EXPECT_TRUE(text == chunk) << edit << ": " << chunk;
        }
    }
}

TEST(IdentityLines, AreBlankedButNotesAreNot)
{
    std::string text = "GUID {1}\n<TRACK {2}\n FXID {3}\nNAME \"ID {4}\"\n|see ID {5}\nID {6}";
    BlankIdentityLines(text);
    EXPECT_EQ(text, "        \n<TRACK {2}\n         \nNAME \"ID {4}\"\n|see ID {5}\nID {6}");
}

} // namespace
} // namespace orvik
