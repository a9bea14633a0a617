#include "base/line_tokenizer.h"
#include "core/chunks/chunk_text.h"
#include "core/chunks/chunk_walker.h"
#include "core/chunks/envelope_patchers.h"
#include "core/chunks/fx_chain_patchers.h"
#include "core/chunks/patcher.h"
#include "core/chunks/take_patcher.h"
#include "fuzz/fuzz_check.h"

#include <array>

#include <fuzzer/FuzzedDataProvider.h>

// A chunk of any text, read and patched the ways the product does: walks with and without the
// bulky parts, queries by place in the block tree, and edits of tokens and blocks.

namespace {

using namespace orvik;

constexpr std::array<std::string_view, 10> kKeywords{
    "NAME", "<TRACK", "TRACK", "<FXCHAIN", "FXCHAIN", "<ITEM", "ITEM", "<SOURCE", "POSITION", "VOL",
};

std::string_view PickKeyword(FuzzedDataProvider& data, std::string& own)
{
    if (data.ConsumeBool())
        return data.PickValueInArray(kKeywords);
    own = data.ConsumeRandomLengthString(12);
    return own;
}

void Walk(std::string_view chunk, ProcessFlags flags, bool passBlocks)
{
    ChunkWalker walker{chunk, flags};
    while (walker.Next()) {
        if (walker.Kind() != LineKind::SkippedRun)
            (void)walker.Is("NAME");
        if (passBlocks && walker.Kind() == LineKind::Opening)
            (void)walker.PassBlock();
    }
}

/// A token must read back as it was quoted, unless it holds a line break or all three quotes,
/// which the format cannot carry.
void CheckQuoting(std::string_view text)
{
    const bool allQuotes =
        text.find('"') != text.npos && text.find('\'') != text.npos && text.find('`') != text.npos;
    if (allQuotes || text.find_first_of("\r\n") != text.npos)
        return;
    const std::string quoted = QuoteToken(text);
    const LineTokens tokens{quoted};
    if (tokens.Count() != 1 || tokens[0] != text)
        FailCheck("a quoted token reads back", {text, quoted});
}

/// The patchers that find their own places in the text: takes are cut out and put back by offset,
/// and chains and envelopes are spliced in and out of the block tree.
void PatchTakesAndChains(std::string text, int take, FxChainKind kind)
{
    TakeParserPatcher takes{text};
    if (const auto removed = takes.RemoveTake(take))
        (void)takes.InsertTake(take + 1, *removed);
    (void)takes.IsEmptyTake(take);
    if (const auto span = takes.GetTakeChunkPos(0))
        takes.ReplaceTake(*span, "TAKE\nNAME x\n");
    takes.Commit();

    FXChainTrackPatcher{text}.SetFXChain("BYPASS 0 0 0\n", kind);
    EnvelopeBlocksPatcher{text}.OffsetEnvelopePoints(1.5);
    (void)EnvelopeBlocksPatcher{text}.GetTrackEnvelopes();
    EnvelopeBlocksPatcher{text}.RemoveEnvelopes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data{bytes, size};
    const ProcessFlags flags{data.ConsumeBool(), data.ConsumeBool(), data.ConsumeBool()};
    std::string own;
    const std::string_view keyword = PickKeyword(data, own);
    CheckQuoting(own);
    const LineQuery query{
        .depth = data.ConsumeIntegralInRange(-1, 4),
        .parent = data.PickValueInArray({"", "TRACK", "FXCHAIN", "ITEM"}),
        .keyword = keyword,
        .occurrence = data.ConsumeIntegralInRange(-1, 3),
    };
    const int token = data.ConsumeIntegralInRange(-1, 6);
    const int edit = data.ConsumeIntegralInRange(0, 6);
    std::string text = data.ConsumeRemainingBytesAsString();

    Walk(text, flags, false);
    Walk(text, flags, true);
    (void)FindChunkBlockEnd(text, 0);
    (void)BlockBody(text);
    std::size_t offset = 0;
    while (GetNextChunkLine(text, offset)) {
    }
    (void)GetChunkLineToken(text, keyword, token);

    ChunkParserPatcher patcher{text, {.process = flags}};
    (void)patcher.GetToken(query, token);
    (void)patcher.GetSubChunk(query);
    (void)patcher.CountLines(query);
    (void)patcher.CountInputFx();
    switch (edit) {
    case 0: patcher.SetToken(query, token, "1"); break;
    case 1: patcher.ToggleToken(query, token); break;
    case 2: patcher.SetTokenOthers(query, token, "0", "1"); break;
    case 3: patcher.AddToToken(query, token, 0.5); break;
    case 4: patcher.MultiplyToken(query, token, -2.0); break;
    case 5: patcher.ReplaceSubChunk(query, "NAME x\n"); break;
    default: patcher.ReplaceSubChunk(query, ""); break;
    }
    (void)patcher.GetChunk();
    patcher.Commit();

    PatchTakesAndChains(text, token, edit % 2 == 0 ? FxChainKind::Normal : FxChainKind::Input);

    std::string copy = text;
    SetChunkLineByKey(copy, keyword, "2", "NAME");
    InsertBeforeBlockEnd(copy, "VOL 1\n");
    Walk(copy, flags, true);
    return 0;
}
