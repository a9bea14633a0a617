/*
 * Small pieces of chunk text go through the envelope parser and writer, and the results are
 * compared with exact text or field values. Headers and points are parsed into structs, and the
 * round trips write those structs out again. The last two cases cut whole blocks, where nested
 * blocks must not be mistaken for the end.
 */
#include "project/envelopes/envelope_chunk.h"

#include <gmock/gmock.h>

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

EnvelopeHeader Parse(std::string_view chunk)
{
    EnvelopeHeader header;
    ParseEnvelopeHeader(chunk, header);
    return header;
}

TEST(EnvelopeChunk, TheOpeningLineNamesTheKind)
{
    using enum EnvelopeType;
    // The trailing 2 decides the kind for track envelopes: "<VOLENV2" is Volume, "<VOLENV" is
    // VolumePreFx. Behind AUX or HW the plain name already means Volume.
    const std::pair<std::string_view, EnvelopeType> cases[] = {
        {"<VOLENV2", Volume},      {"<VOLENV", VolumePreFx}, {"<AUXVOLENV", Volume},
        {"<HWVOLENV", Volume},     {"<PANENV", PanPreFx},    {"<MASTERPANENV2", Pan},
        {"<WIDTHENV2", Width},     {"<AUXMUTEENV", Mute},    {"<PITCHENV", Pitch},
        {"<TEMPOENVEX", TempoMap}, {"<NEWFANGLED", Unknown}, {"<PARMENV 1:VOLENV", FxParam},
    };
    for (const auto& [line, kind] : cases)
        EXPECT_EQ(Parse(line).kind, kind) << line;
    EXPECT_THAT(Parse("<PARMENV 3:0 -1 1 0.25 0").range, FieldsAre(-1.0, 1.0, 0.25));
}

TEST(EnvelopeChunk, AHeaderIsWrittenWithItsAutomationItemsAndKeysButNoIdentity)
{
    // ARM 010 is read as octal and comes out as 8. ARM 5 sits in a nested block and must not
    // replace it, while the second POOLEDENVINST counts although a point precedes it.
    const EnvelopeHeader header =
        Parse("<VOLENV2\nEGUID {1}\nACT 1\nPOOLEDENVINST 1 2\n"
              "<EXT\n<BIN PANENV\nARM 5\n>\n>\n"
              "VIS 0x1 1 1\nARM 010\nVOLTYPE 1\nPT 0 1 0\nPOOLEDENVINST 3 4\n>\n");
    EXPECT_EQ(FormatEnvelopeHeader(header),
              "<VOLENV2\nACT 1 0\nVIS 1 1 1\nLANEHEIGHT 0 0\nARM 8\nDEFSHAPE 0 0 0\n"
              "POOLEDENVINST 1 2\nPOOLEDENVINST 3 4\nVOLTYPE 1\n<EXT\n<BIN PANENV\nARM 5\n>\n>\n");
}

TEST(EnvelopeChunk, GarbledValuesReadAsZero)
{
    // An overflowing number reads as 0 while the -1 beside it is kept, and values that are absent
    // stay 0.
    const EnvelopeHeader header =
        Parse("<PARMENV 0 nan x\nACT - 0x\nVIS \"1\nDEFSHAPE 99999999999999999999 -1\n<EXT\n<");
    EXPECT_THAT(header.range, FieldsAre(0.0, 0.0, 0.0));
    EXPECT_THAT(header.act, ElementsAre(0, 0));
    EXPECT_THAT(header.vis, ElementsAre(0, 0, 0));
    EXPECT_THAT(header.defShape, ElementsAre(0, -1, 0));
}

TEST(EnvelopeChunk, PointLinesKeepEveryFieldHoweverLong)
{
    const auto rewrite = [](const std::string& line) {
        std::string text;
        AppendPointLine(ParseEnvelopePointLine(LineTokens{line}).value(), text,
                        PointLineForm::WithMetadata);
        return text;
    };
    // Only the lowest bit of the fifth field survives: 3 becomes 1 here, and 2 becomes 0 in the
    // next case. 4000000000 would overflow a signed 32-bit integer.
    EXPECT_EQ(rewrite("PT 1.5 0.25 5 262148 3 1 -0.3 abc -7 4000000000"),
              "PT 1.500000000000 0.2500000000 5 262148 1 1 -0.30000000 \"abc\" 7 4000000000\n");
    EXPECT_EQ(rewrite("PT 1 2 0 0 2"),
              "PT 1.000000000000 2.0000000000 0 0 0 0 0.00000000 \"\" 0 0\n");
    // Text that holds a double quote has to keep its single quotes, or it would end early when
    // read back.
    EXPECT_THAT(rewrite("PT 0 0 0 0 0 0 0 'a \"b' 1 2"), testing::EndsWith(" 'a \"b' 1 2\n"));

    const std::string pattern(400, 'A');
    EXPECT_THAT(rewrite("PT 0 0 0 0 0 0 0 " + pattern + " 1 2"),
                testing::EndsWith(pattern + "\" 1 2\n"));
}

TEST(EnvelopeChunk, TheRawHeaderNeverHoldsTheClosingLine)
{
    const std::string header = "<TEMPOENVEX\nNEW 1\n<EXT\nkey 1\n>\n";
    EXPECT_EQ(SplitEnvelopeBlock(header + ">\n").rawHeader, header);
    EXPECT_EQ(SplitEnvelopeBlock(header + "PT 0 120 1\n>\n").rawHeader, header);
}

TEST(EnvelopeChunk, OnlyTheBlockOfThatGuidIsCut)
{
    const std::string before = "<TRACK\nTRACKID {T}\n<AUXVOLENV\nEGUID {A}\n>\n";
    const std::string after = "<AUXVOLENV\nEGUID {C}\n>\n>\n";
    const std::string chunk =
        before + "  <AUXVOLENV\n  EGUID {B}\n  <EXT\n  >\n  PT 0 1\n  >\n" + after;
    EXPECT_EQ(WithoutEnvelopeBlock(chunk, "{B}"), before + after);
    // "{T}" occurs only as a TRACKID, which does not identify an envelope block, so there is
    // nothing to cut.
    EXPECT_EQ(WithoutEnvelopeBlock(chunk, "{T}"), std::nullopt);
}

} // namespace
} // namespace orvik
