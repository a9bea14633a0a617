#include "base/text.h"
#include "core/chunks/fx_chain_patchers.h"
#include "core/chunks/take_patcher.h"
#include "model/files.h"
#include "tests/support/paths.h"

#include <gmock/gmock.h>

namespace orvik {
namespace {

/// A block of a project file, found by its indentation and so without the code under test.
struct RealBlock {
    /// Unindented, as the host hands it out.
    std::string text;
    std::string chain;
    int takeLines = 0;
    int takeChains = 0;
};

std::vector<RealBlock> BlocksOf(std::string_view file, std::string_view opening)
{
    std::vector<RealBlock> blocks;
    const std::size_t indent = opening.find('<');
    bool inBlock = false;
    bool inChain = false;
    while (!file.empty()) {
        const std::string_view line = TakeLine(file);
        if (line.starts_with(opening)) {
            blocks.emplace_back();
            inBlock = true;
        }
        if (!inBlock)
            continue;

        const std::size_t column = std::min(line.find_first_not_of(' '), line.size());
        const std::string text = std::string{line.substr(column)} + '\n';
        const bool isChild = column == indent + 2;
        RealBlock& block = blocks.back();
        block.text += text;
        block.takeLines += isChild && (text == "TAKE\n" || text.starts_with("TAKE "));
        block.takeChains += isChild && text == "<TAKEFX\n";
        inChain |= isChild && text == "<FXCHAIN\n";
        block.chain += inChain ? text : "";
        inChain &= !(isChild && text == ">\n");
        inBlock = !(column == indent && text == ">\n");
    }
    return blocks;
}

constexpr LineQuery kEveryTakeChain{2, "TAKEFX", "<TAKEFX", kEveryOccurrence};

/// With a line added at the very end, so that an edit of it has to find its way through the rest.
void ExpectOnlyTheEditedLineToChange(const std::string& chunk, std::string_view root)
{
    const std::string body = chunk.substr(0, chunk.size() - 2);
    std::string text = body + "PROBE 0\n>\n";
    EXPECT_EQ(ChunkParserPatcher{text}.ToggleToken({1, root, "PROBE"}, 1), 1);
    EXPECT_TRUE(text == body + "PROBE 1\n>\n");
}

TEST(RealChunks, SurviveAnEditAndShowTheirTakesAndChains)
{
    const auto files = standin::ReferenceFiles("corpus/rpp", ".rpp");
    if (files.empty())
        GTEST_SKIP() << "no real projects on this machine";

    int chains = 0;
    int laterTakes = 0;
    int takeChains = 0;
    for (const auto& path : files) {
        SCOPED_TRACE(path);
        const std::string file = standin::ReadWholeFile(path).value();
        for (RealBlock& track : BlocksOf(file, "  <TRACK")) {
            ExpectOnlyTheEditedLineToChange(track.text, "TRACK");
            const auto chain = ChunkParserPatcher{track.text}.GetSubChunk(FxChainQuery());
            EXPECT_TRUE(chain.value_or("") == track.chain);
            chains += chain.has_value();
        }
        for (const RealBlock& item : BlocksOf(file, "    <ITEM")) {
            ExpectOnlyTheEditedLineToChange(item.text, "ITEM");
            std::string text = item.text;
            EXPECT_EQ(ChunkParserPatcher{text}.CountLines(kEveryTakeChain), item.takeChains);
            takeChains += item.takeChains;
            TakeParserPatcher patcher{text};
            EXPECT_EQ(patcher.CountTakesInChunk(), item.takeLines + 1);
            EXPECT_TRUE(patcher.Commit(/*force=*/true));
            EXPECT_TRUE(text == item.text);
            laterTakes += item.takeLines;
        }
    }
    EXPECT_GT(chains, 0);
    EXPECT_GT(laterTakes, 0);
    EXPECT_GT(takeChains, 0);
}

} // namespace
} // namespace orvik
