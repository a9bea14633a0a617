/*
 * Tests how the text of a take becomes a view of the MIDI editor, and how controller lane ids map
 * to the host's codes. The written cases wrap a few settings lines in a minimal MIDI source and
 * check either the parsed fields or the rejection. The last test runs the same parser over the
 * takes of real project files and counts the outcomes.
 */
#include "midi_editor/editor_view.h"

#include "core/chunks/take_patcher.h"
#include "model/files.h"
#include "tests/support/paths.h"

#include <gmock/gmock.h>

#include <string>

namespace orvik {
namespace {

// Puts the settings lines inside the source block, after the HASDATA line that gives 960 ticks to
// the quarter note. Each line passed in must end with a newline, or the closing bracket would join
// it.
std::string TakeText(std::string_view lines)
{
    return "TAKE\nNAME x\n<SOURCE MIDI\nHASDATA 1 960 QN\nE 0 90 3c 60\n" + std::string{lines} +
           ">\n";
}

// Mixes spellings that the parser has to accept: -1 and hexadecimal 0x7 as lane ids, and 060
// beside 48 as filter limits, which are the same number because 6 * 8 = 48.
constexpr std::string_view kViewLines =
    "VELLANE -1 67 0\nVELLANE 0x7 40 0\nCFGEDITVIEW 0 0.5 60 10 0 -1 0 0 0 0.5\n"
    "EVTFILTER 0 -1 -1 -1 -1 0 5 1 0 -1 -1 -1 -1 0 -1 1 060 48\n"
    "CFGEDIT 1 1 0 1 0 0 1 1 3 1 1 0.25 0 0 1024 768 0 2 0 0 0 0 0 0 0 0.5 0 0 1 64\n";

TEST(MidiEditorViews, ReadTheTakesLinesAndNormaliseTheFilter)
{
    MidiEditorView view;
    ASSERT_TRUE(ParseMidiEditorView(view, TakeText(kViewLines)));
    EXPECT_EQ(view.ppq, 960);
    EXPECT_EQ(view.verticalPosition, 60);
    EXPECT_EQ(view.rowHeight, 10);
    EXPECT_EQ(view.horizontalZoom, 0.5);
    EXPECT_THAT(view.ccLaneIds, testing::ElementsAre(-1, 7));
    EXPECT_THAT(view.ccLaneHeights, testing::ElementsAre(67, 40));
    EXPECT_EQ(view.filterChannels, -1) << "a mask of 0 lets every channel through";
    EXPECT_TRUE(view.filterEnabled);
    EXPECT_TRUE(view.filterInverted);
    EXPECT_TRUE(view.filterUsesValue);
    EXPECT_TRUE(view.filterUsesParam);
    EXPECT_EQ(view.filterParamLow, 48) << "octal, as the host's integers may be";
    EXPECT_EQ(view.filterParamHigh, 48);
    // No such number is in the text: an upper limit that is left open is widened to the largest
    // int, so a plain range comparison still works.
    EXPECT_EQ(view.filterValueHigh, 2147483647);
    EXPECT_EQ(view.drawChannel, 2);
    EXPECT_EQ(view.noteRowMode, 2);
    EXPECT_EQ(view.filterLengthMax, 2147483647.0);
}

TEST(MidiEditorViews, AreInvalidWithoutALineOrWithNonsense)
{
    // The first three cases each leave out one line, in turn EVTFILTER, CFGEDIT and CFGEDITVIEW.
    // The fourth has all three but gives a lane a height of -40.
    const std::string cases[] = {
        "CFGEDITVIEW 0 0.5 60 10\nCFGEDIT 1\n",
        "CFGEDITVIEW 0 0.5 60 10\nEVTFILTER 0\n",
        "EVTFILTER 0\nCFGEDIT 1\n",
        "VELLANE 1 -40\nCFGEDITVIEW 0 0.5 60 10\nEVTFILTER 0\nCFGEDIT 1\n",
    };
    for (const std::string& lines : cases) {
        MidiEditorView view;
        EXPECT_FALSE(ParseMidiEditorView(view, TakeText(lines))) << lines;
    }
    MidiEditorView noData;
    EXPECT_FALSE(ParseMidiEditorView(noData, "TAKE\n<SOURCE MIDI\nCFGEDITVIEW 0 1 0 10\n>\n"));
}

TEST(MidiEditorViews, ConvertLaneIdsToTheHostsCodesAndBack)
{
    // The mapping is not one offset. Ids 128 and 130 are shifted by 385, ids 134 to 165 land on
    // 256 to 287, and the last two ids swap their order, 166 giving 520 and 167 giving 519.
    for (const auto& [id, code] : {std::pair{-1, 512},
                                   {0, 0},
                                   {127, 127},
                                   {128, 513},
                                   {130, 515},
                                   {134, 256},
                                   {165, 287},
                                   {166, 520},
                                   {167, 519}}) {
        EXPECT_EQ(CcLaneToHostCode(id), code);
        EXPECT_EQ(CcLaneFromHostCode(code), id);
    }
    EXPECT_EQ(CcLaneToHostCode(200), -1);
    // The two directions fail with different values: -1 is itself a valid lane id, the one for
    // code 512, so an unknown code has to give -2.
    EXPECT_EQ(CcLaneFromHostCode(600), -2);
}

TEST(MidiEditorViews, OfEveryRealMidiTakeAreReadSafely)
{
    const auto files = standin::ReferenceFiles("corpus/rpp", ".rpp");
    if (files.empty())
        GTEST_SKIP() << "no real projects on this machine";
    int valid = 0;
    int invalid = 0;
    int unplaceable = 0;
    for (const auto& path : files) {
        const std::string file = standin::ReadWholeFile(path).value();
        for (std::size_t at = file.find("<ITEM"); at != std::string::npos;
             at = file.find("<ITEM", at + 1)) {
            // An item ends at the first closing bracket indented by exactly four spaces; the
            // blocks nested in it are indented further and do not match. The cut drops that
            // bracket, so one is added back.
            std::string item = file.substr(at, file.find("\n    >", at) - at) + "\n>\n";
            TakeParserPatcher takes{item};
            for (int i = 0; i < takes.CountTakesInChunk(); ++i) {
                const std::string take = takes.GetTakeChunk(i).value_or("");
                if (take.find("<SOURCE MIDI") == std::string::npos)
                    continue;
                MidiEditorView view;
                (ParseMidiEditorView(view, take) ? valid : invalid) += 1;
                // Counts the views that parse but cannot turn a point into a place, so being valid
                // does not imply that CanLocate holds.
                unplaceable += view.valid && !view.CanLocate();
            }
        }
    }
    // These counts belong to the reference projects and have to be updated whenever that folder
    // changes.
    EXPECT_EQ(invalid, 2);
    EXPECT_EQ(valid, 40);
    EXPECT_GT(unplaceable, 0) << "some are stored with a zoom of 0";
}

} // namespace
} // namespace orvik
