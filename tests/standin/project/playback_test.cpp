/*
 * Checks which second of an audio file sounds at a given project time, and how fast. A helper
 * builds an item from project text over a pretended file of four seconds, and a table of cases
 * runs through it with different offsets, rates, stretch markers, sections and loops. The second
 * test covers the text side of section sources, which must survive being edited and written again.
 */
#include "model/project/playback.h"

#include "model/project/source.h"
#include "model/project/text/item_text.h"
#include "tests/support/host_test.h"

#include <fmt/format.h>

namespace standin {
namespace {

using testing::HasSubstr;

using PlaybackTest = HostTest;

/// A file of four seconds under an item from 10 s to 14 s.
Item& ItemWithTake(Project& project, bool loops, std::string_view takeLines,
                   std::string_view source = "<SOURCE WAVE\nFILE four.wav\n>")
{
    // The file is announced before the text that names it is read, so no real file is needed. Each
    // call adds a track of its own, which keeps the cases apart.
    PretendAudioFile("four.wav", {.seconds = 4});
    Item& item = AddEmptyItem(AddTrack(project), 10, 4);
    ReadItem(item,
             *ParseChunk(fmt::format("<ITEM\nPOSITION 10\nLENGTH 4\nLOOP {}\nNAME t\n{}\n{}\n>",
                                     loops ? 1 : 0, takeLines, source)));
    return item;
}

constexpr std::string_view kSection = "<SOURCE SECTION\nLENGTH 2\nSTARTPOS 1.5\nOVERLAP 0.01\n"
                                      "<SOURCE WAVE\nFILE four.wav\n>\n>";

TEST_F(PlaybackTest, TakesPlayTheSourceSecondOfTheirOffsetRateMarkersAndLoop)
{
    struct Case {
        std::string_view name;
        bool loops;
        std::string_view take;
        std::string_view source;
        double projectSeconds;
        // Empty where nothing of the file sounds.
        std::optional<double> sourceSeconds;
        double speed = 1;
    };
    constexpr std::string_view kFile = "<SOURCE WAVE\nFILE four.wav\n>";
    // The item starts at 10 s, so offset 1 at rate 0.5 gives 1 + 2 * 0.5 = 2 at 12 s. Between
    // markers, 0.5 s at rate 2 is take position 1, halfway from source second 1 to 2, so 1.5. The
    // sloped segment speeds up from 0.5 to 1.5, and its first second covers 0.75. A section adds
    // its start after looping: 0.5 + 2 wraps at 2 to 0.5, plus 1.5 is 2.
    const Case cases[] = {
        {"offset and rate", false, "SOFFS 1\nPLAYRATE 0.5 1 0", kFile, 12, 2, 0.5},
        {"before the item", false, "SOFFS 0", kFile, 9.99, std::nullopt},
        {"at its end", false, "SOFFS 0", kFile, 14, std::nullopt},
        {"past the source", false, "SOFFS 3", kFile, 11.5, std::nullopt},
        {"looped past it", true, "SOFFS 3", kFile, 11.5, 0.5},
        {"looped before it", true, "SOFFS -1", kFile, 10.5, 3.5},
        {"between markers", false, "PLAYRATE 2 1 0\nSM 0 1 + 2 2", kFile, 10.5, 1.5, 1},
        {"past the last", false, "PLAYRATE 2 1 0\nSM 0 1 + 2 2", kFile, 11.25, 2.5, 2},
        {"offset to a marker", false, "SOFFS 0\nSM 1 2", kFile, 10.5, 1, 2},
        {"sloped segment", false, "SM 0 0 0.5 + 2 2", kFile, 11, 0.75, 1},
        {"section", false, "SOFFS 0.5", kSection, 10.5, 2.5},
        {"section past its end", false, "SOFFS 0.5", kSection, 11.5, std::nullopt},
        {"section looped", true, "SOFFS 0.5", kSection, 12, 2},
        {"section past its file", true, "SOFFS 0",
         "<SOURCE SECTION\nLENGTH 3\nSTARTPOS 2\n"
         "<SOURCE WAVE\nFILE four.wav\n>\n>",
         12.5, std::nullopt},
        {"MIDI", false, "SOFFS 0", "<SOURCE MIDI\nHASDATA 1 960 QN\nE 960 b0 7b 00\n>", 11,
         std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto playback = PlaybackAt(
            ItemWithTake(project(), test.loops, test.take, test.source), test.projectSeconds);
        // The values below are read only when both sides have one, so a mismatch has to end the
        // test here.
        ASSERT_EQ(playback.has_value(), test.sourceSeconds.has_value());
        if (!playback)
            continue;
        EXPECT_NEAR(playback->sourceSeconds, *test.sourceSeconds, 1e-9);
        EXPECT_NEAR(playback->speed, test.speed, 1e-9);
    }
}

TEST_F(PlaybackTest, SectionSourcesAreStateAndKeepTheLinesTheyDoNotUse)
{
    Item& item = ItemWithTake(project(), true, "SOFFS 0",
                              "<SOURCE SECTION\nLENGTH 2\nMODE 3\nSTARTPOS 1.5\nOVERLAP 0.01\n"
                              "<SOURCE WAVE\nFILE four.wav\n>\n>");
    Source& source = *item.ActiveTake()->source;
    ASSERT_TRUE(source.section.has_value());
    EXPECT_EQ(source.section->startPosition, 1.5);
    EXPECT_EQ(source.section->overlap, 0.01);
    // The section's length counts, and not the four seconds of the file inside it.
    EXPECT_EQ(source.GetLength(), 2);

    // Only the changed number may differ in the text. MODE is a line the model has no field for
    // here, and it must come back in its old place.
    source.section->length = 0.75;
    const std::string text = IndentedText(WriteItem(item));
    EXPECT_THAT(text, HasSubstr("<SOURCE SECTION\n    LENGTH 0.75\n    MODE 3\n    STARTPOS 1.5\n"
                                "    OVERLAP 0.01\n    <SOURCE WAVE\n      FILE four.wav\n"));
}

} // namespace
} // namespace standin
