#include "core/chunks/patcher.h"

#include "base/text.h"
#include "core/chunks/indenter.h"

#include <gmock/gmock.h>

#include <functional>

namespace orvik {
namespace {

using Patcher = ChunkParserPatcher;
using testing::ElementsAre;

/// Around the three SEND lines stands all that a careless rebuild would lose.
const std::string kTrack = "<TRACK\n"
                           "NAME  \"Lead vocal\" 1 ; comment\n"
                           "\n"
                           "# comment\n"
                           "SEND 0 2,5\n"
                           "SEND 1 -3\n"
                           "SEND 0 4\n"
                           "SEND 'unmatched\n"
                           "<FXCHAIN\nSEND 9\n\n<VST a\nAAA==\nBBBB\n>\n>\n"
                           "<ITEM\n<FXCHAIN\n>\n>\n"
                           ">\n"
                           "tail";
const std::string kChain = "<FXCHAIN\nSEND 9\n\n<VST a\nAAA==\nBBBB\n>\n>\n";
constexpr LineQuery kChainQuery{2, "FXCHAIN", "<FXCHAIN", 0, "<ITEM"};

constexpr LineQuery Send(int occurrence)
{
    return {1, "TRACK", "SEND", occurrence};
}

TEST(ChunkPatcher, AnEditChangesItsLinesAndNoOtherByte)
{
    const struct {
        std::function<int(Patcher&)> edit;
        int changedLines;
        std::string before;
        std::string after;
    } cases[] = {
        {[](Patcher& p) { return p.SetToken(Send(1), 1, "7"); }, 1, "SEND 1 -3", "SEND 7 -3"},
        {[](Patcher& p) { return p.SetToken(Send(1), 1, "1"); }, 0},
        {[](Patcher& p) { return p.SetToken(Send(1), 3, "1"); }, 0},
        {[](Patcher& p) { return p.SetToken(Send(3), 0, "X"); }, 0},
        {[](Patcher& p) {
             return p.SetToken({1, "TRACK", "NAME"}, 2, "a b");
         },
         1, "\" 1 ;", "\" \"a b\" ;"},
        {[](Patcher& p) { return p.ToggleToken(Send(kEveryOccurrence), 1); }, 3,
         "0 2,5\nSEND 1 -3\nSEND 0", "1 2,5\nSEND 0 -3\nSEND 1"},
        {[](Patcher& p) { return p.SetTokenOthers(Send(1), 1, "5"); }, 2,
         "0 2,5\nSEND 1 -3\nSEND 0", "5 2,5\nSEND 1 -3\nSEND 5"},
        {[](Patcher& p) { return p.ToggleTokenOthers(Send(0), 1, "8"); }, 3,
         "0 2,5\nSEND 1 -3\nSEND 0", "8 2,5\nSEND 0 -3\nSEND 1"},
        {[](Patcher& p) { return p.AddToToken(Send(0), 2, 1.0); }, 1, "2,5", "3.50000000000000"},
        {[](Patcher& p) { return p.AddToToken(Send(1), 2, 1.0); }, 0},
        {[](Patcher& p) { return p.MultiplyToken(Send(2), 2, 0.5); }, 1, "0 4",
         "0 2.00000000000000"},
        {[](Patcher& p) { return p.MultiplyToken(Send(2), 2, 1e60); }, 0},
        {[](Patcher& p) { return p.ReplaceSubChunk(Send(1), "A\nB\n"); }, 1, "SEND 1 -3", "A\nB"},
        {[](Patcher& p) { return p.ReplaceSubChunk(kChainQuery, ""); }, 5, kChain, ""},
    };
    for (const auto& [edit, changedLines, before, after] : cases) {
        SCOPED_TRACE(before + " -> " + after);
        std::string text = kTrack;
        Patcher patcher{text};
        EXPECT_EQ(edit(patcher), changedLines);
        EXPECT_EQ(patcher.Commit(), changedLines > 0);
        EXPECT_EQ(text, ReplaceAll(kTrack, before, after));
    }
}

TEST(ChunkPatcher, ReadsByPlaceInTheTree)
{
    std::string text = kTrack;
    Patcher patcher{text};
    EXPECT_EQ(patcher.GetToken({1, "TRACK", "NAME"}, 1), "Lead vocal");
    EXPECT_EQ(patcher.GetToken(Send(0), 9), "");
    EXPECT_EQ(patcher.GetToken({2, "FXCHAIN", "SEND"}, 1), "9");
    EXPECT_EQ(patcher.GetToken({2, "TRACK", "SEND"}, 1), std::nullopt);
    EXPECT_EQ(patcher.GetSubChunk(kChainQuery), kChain);
    EXPECT_EQ(patcher.GetSubChunkEnd(kChainQuery), text.find("<ITEM"));
    EXPECT_EQ(patcher.GetSubChunk(Send(2)), "SEND 0 4\n");
    EXPECT_EQ(patcher.CountLines(Send(0)), 3);
    EXPECT_TRUE(patcher.CheckTokenOthers(Send(1), 1, "0"));
    EXPECT_FALSE(patcher.CheckTokenOthers(Send(0), 1, "0"));
    EXPECT_TRUE(patcher.GetSubChunk({3, "FXCHAIN", "<FXCHAIN"}));
    EXPECT_FALSE(patcher.GetSubChunk({3, "FXCHAIN", "<FXCHAIN", 0, "<ITEM"}));
}

TEST(ChunkPatcher, NotifiesOfTheOccurrenceOrOfTheOthers)
{
    struct Listener : Patcher {
        using Patcher::NotifyOccurrence;
        using Patcher::NotifyOthers;
        using Patcher::Patcher;
        void NotifyChunkLine(ChunkPass&, int occurrence) override { seen.push_back(occurrence); }
        std::vector<int> seen;
    };
    std::string text = kTrack;
    Listener listener{text};
    listener.NotifyOccurrence(Send(1));
    listener.NotifyOthers(Send(1));
    EXPECT_THAT(listener.seen, ElementsAre(1, 0, 2));
}

TEST(ChunkPatcher, CommitsWhenDestroyedUnlessAnExceptionCutTheEditShort)
{
    std::string text = kTrack;
    const auto failingEdit = [&] {
        Patcher patcher{text};
        patcher.ToggleToken(Send(0), 1);
        throw std::bad_alloc{};
    };
    EXPECT_THROW(failingEdit(), std::bad_alloc);
    Patcher{text, {.autoCommit = false}}.ToggleToken(Send(0), 1);
    EXPECT_EQ(text, kTrack);
    Patcher{text}.ToggleToken(Send(0), 1);
    EXPECT_NE(text, kTrack);
}

TEST(ChunkPatcher, ATruncatedChunkLosesNothingButTheEditedBlock)
{
    const std::size_t chainEnd = kTrack.find("<ITEM");
    for (std::size_t size = 0; size <= kTrack.size(); ++size) {
        const std::string cut = kTrack.substr(0, size);
        std::string text = cut;
        EXPECT_EQ(Patcher{text}.ReplaceSubChunk(kChainQuery, "") > 0, size >= chainEnd);
        EXPECT_EQ(text, ReplaceAll(cut, kChain, ""));
    }
}

TEST(ChunkWalker, SkipsBulkOnlyWhereItCanTellTheEnd)
{
    const struct {
        std::string chunk;
        std::string skipped;
        ProcessFlags flags;
    } cases[] = {
        {"<VST\nAAAA\nAA==\nBB\n>\n", "AA==\nBB\n"},
        {"<VST\nAA==\n>\n", "", {.processBase64 = true}},
        {"<VST\nAA==\nBB\n", ""},
        {"<TRACK\nNAME ==DRUMS==\nMAINSEND 1\n>\n", ""},
        {"<SOURCE MIDI\ne 0 90\n<X 0\n>\nEm 0 80\nGUID {1}\n>\n", "e 0 90\n<X 0\n>\nEm 0 80\n"},
        {"<SOURCE MIDI\nE 0 90\nGUID {1}\n>\n", "", {.processInProjectMIDI = true}},
        {"<ITEM\n<SOURCE MIDI\nE 0 90\n>\nTAKE\nGUID {1}\n>\n", ""},
        {"<EXT\nE 0 90\nGUID {1}\n>\n", ""},
        {"<T\n<FREEZE 0\n<A\n>\n>\n<FREEZE 1\n>\n>\n", "<FREEZE 0\n<A\n>\n>\n<FREEZE 1\n>\n"},
        {"<T\n<FREEZE 0\n>\n>\n", "", {.processFreeze = true}},
        {"<T\n<A\n<FREEZE 0\n>\n>\n>\n", ""},
        {">\n>\n<T\n<FREEZE 0\n", ""},
    };
    for (const auto& [chunk, expected, flags] : cases) {
        std::string skipped;
        for (ChunkWalker line{chunk, flags}; line.Next();) {
            if (line.Kind() == LineKind::SkippedRun)
                skipped += line.Span().In(chunk);
        }
        EXPECT_EQ(skipped, expected) << chunk;
    }
}

TEST(ChunkIndenter, IndentsByDepth)
{
    std::string text = "<A\nB\n<C\nD\n>\n>\n";
    EXPECT_TRUE(ChunkIndenter{text}.Indent());
    EXPECT_EQ(text, "<A\n  B\n  <C\n    D\n  >\n>\n");
}

std::string Repeated(std::string_view text, std::size_t bytes)
{
    std::string result;
    while (result.size() < bytes)
        result += text;
    return result;
}

// A search for the missing end from each line would run into the test's time limit.
TEST(ChunkPatcher, MissingEndMarkersKeepTheWalkLinear)
{
    for (const char* line : {"AA==\n", "E 0 90\n", "<FREEZE 0\n >\n", "<A\n", ">\n"}) {
        std::string text = "<SOURCE MIDI\n" + Repeated(line, 4'000'000);
        Patcher patcher{text};
        EXPECT_EQ(patcher.SetToken(Send(0), 1, "1"), 0);
        EXPECT_FALSE(patcher.Commit());
    }
}

} // namespace
} // namespace orvik
