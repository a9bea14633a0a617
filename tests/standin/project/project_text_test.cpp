/*
 * Checks that a project survives the way to text and back. Real project files are used when the
 * machine has them, and otherwise a project built by hand carries one of many kinds of object.
 * Texts are compared both with each other and with the fields read from them, because a value that
 * is left out on writing would make two equal texts. The rest covers text cut off at many places,
 * and undo, which has to restore the project while the handles of surviving objects stay valid.
 */
#include "model/project/project_text.h"

#include "model/project/source.h"
#include "model/project/tokens.h"
#include "tests/support/host_test.h"
#include "tests/support/paths.h"

#include <set>

namespace standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ProjectTextTest = HostTest;

// A multiset keeps repeated lines, so losing one of two equal lines still shows, and it is sorted,
// as set_difference requires. Indentation, a trailing carriage return and blank lines do not
// count.
std::multiset<std::string> LinesOf(std::string_view text)
{
    std::multiset<std::string> lines;
    for (std::string_view line : Split(text, '\n')) {
        // A line of spaces alone gives npos, which the minimum turns into the whole line.
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty())
            lines.emplace(line);
    }
    return lines;
}

TEST_F(ProjectTextTest, RealProjectsLoseNoLineAndSaveTheSameAgain)
{
    const auto files = ReferenceFiles("corpus/rpp", ".rpp");
    if (files.empty())
        GTEST_SKIP() << "No real projects on this machine";
    for (const auto& file : files) {
        SCOPED_TRACE(Utf8FromPath(file.filename()));
        const std::string original = ReadWholeFile(file).value();
        Project opened;
        ASSERT_TRUE(ReadProjectText(opened, original));
        const std::string saved = ProjectText(opened);

        std::vector<std::string> lost;
        // Works in one direction only: lines missing from the saved text are found, while lines
        // added to it are accepted.
        std::ranges::set_difference(LinesOf(original), LinesOf(saved), std::back_inserter(lost));
        EXPECT_THAT(lost, IsEmpty());

        Project reopened;
        ASSERT_TRUE(ReadProjectText(reopened, saved));
        // Compared as a bool, so a failure does not print two whole projects.
        EXPECT_TRUE(ProjectText(reopened) == saved);
    }
}

TEST_F(ProjectTextTest, EverythingBuiltComesBackFromText)
{
    // Holds all three kinds of quote, a line break and a line starting with >, which would end a
    // chunk if it were written as it is.
    const std::string awkward = "a \"b\" 'c' `d`\r\n>e";
    Track& drums = AddTrack(project(), "Drums \"live\"");
    Track& bus = AddTrack(project(), "Bus");
    MakeFolder(drums, bus);
    drums.extensionKeys["note"] = awkward;
    AddEnvelope(AddSend(drums, bus, 0.5), "<VOLENV",
                {{0, 0.25}, {2, 1, point_shape::kBezier, 0.5, true}});
    AddAutomationItem(AddEnvelope(drums, "<PANENV2", {{0, -1}}), 4, 2);
    AddEffect(bus, "Gate", {{"Hold"}}).SetParameter(0, 0.75);
    AddEnvelope(bus.effects, 0, 0, {{1, 0.5}});
    AddRazorArea(bus, 1, 1234.5678);
    Item& audio = AddAudioItem(drums, 1, 2);
    audio.notes = awkward;
    AddAudioTake(audio, "second.wav").InsertStretchMarker({0.5, 0.75, 0.1});
    audio.activeTake = 1;
    MidiSequence& midi =
        *AddMidiItem(bus, 0, 2, {{0, 960, 60}, {960, 1920, 60}}).ActiveTake()->Midi();
    midi.Insert(
        MidiController{.position = 480, .data1 = 1, .data2 = 64, .shape = 5, .tension = -0.5});
    // Added after the MIDI item, whose two seconds were already fixed as 4 quarters at 120 beats a
    // minute. At 90 they would be 3, so the length check below shows that quarters are what is
    // stored.
    project().tempo.AddMarker({0, 90, TimeSignature{6, 8}});
    project().AddMarker(
        {.number = -1, .position = 1, .isRegion = true, .end = 3, .name = "Verse one"});

    Project copy;
    ASSERT_TRUE(ReadProjectText(copy, ProjectText(project())));

    EXPECT_EQ(ProjectText(copy), ProjectText(project()));
    const Track& first = *copy.TrackAt(0);
    const Track& second = *copy.TrackAt(1);
    EXPECT_EQ(first.name, drums.name);
    EXPECT_EQ(second.Parent(), &first);
    EXPECT_EQ(first.extensionKeys.at("note"), awkward);
    EXPECT_EQ(first.items.at(0)->notes, awkward);
    EXPECT_EQ(first.items.at(0)->ActiveTake()->source->file, "second.wav");
    EXPECT_EQ(first.sends.at(0)->envelopes.at(0)->points.at(1).tension, 0.5);
    EXPECT_EQ(second.effects.At(0)->parameters.at(0).value, 0.75);
    EXPECT_EQ(second.razorAreas, bus.razorAreas);
    const MidiSequence& read = *second.items.at(0)->ActiveTake()->Midi();
    EXPECT_EQ(read.notes.at(0).end, 960);
    EXPECT_EQ(read.controllers.size(), 1U);
    EXPECT_EQ(read.LengthInQuarters(), 4);
    EXPECT_EQ(copy.markers.at(0).end, 3);
}

TEST_F(ProjectTextTest, TextCutAnywhereIsReadSafely)
{
    Track& track = AddTrack(project());
    AddEnvelope(AddSend(AddTrack(project()), track), "<PANENV", {{0, 1}});
    AddEffect(*AddMidiItem(track, 0, 1, {{0, 10}}).ActiveTake(), "Gate");
    const std::string text = ProjectText(project());

    // Steps of 7 cut the text inside names, numbers and chunks alike. Each piece is read into the
    // same project, on top of what the piece before it left. A refusal is fine, but whatever was
    // accepted must be writable again.
    for (std::size_t size = 0; size < text.size(); size += 7) {
        if (ReadProjectText(project(), text.substr(0, size))) {
            EXPECT_FALSE(ProjectText(project()).empty());
        }
    }
    // Well-formed, but its outermost chunk is not a project.
    EXPECT_FALSE(ReadProjectText(project(), "<TRACK\n>\n"));
}

TEST_F(ProjectTextTest, UndoRestoresTheProjectAndKeepsTheHandlesOfWhatSurvived)
{
    Track& track = AddTrack(project());
    MediaItem* kept = AddAudioItem(track, 0, 1).Handle();
    MediaItem* deleted = AddAudioItem(track, 2, 1).Handle();
    project().undo.KeepSnapshots();

    reaper::Undo_BeginBlock();
    reaper::DeleteTrackMediaItem(track.Handle(), deleted);
    // Falls inside the open block, so it must not add an entry of its own.
    reaper::Undo_OnStateChangeEx("Inner", -1, -1);
    reaper::SetMediaItemPosition(kept, 5, false);
    reaper::Undo_EndBlock("Edit", -1);
    EXPECT_THAT(project().undo.Descriptions(), ElementsAre("Edit"));

    ASSERT_TRUE(project().undo.Undo());
    EXPECT_EQ(reaper::CountMediaItems(nullptr), 2);
    EXPECT_EQ(reaper::GetMediaItemInfo_Value(kept, "D_POSITION"), 0);
    // The item is back, as the count shows, but under a new handle: one that was deleted stays
    // invalid even after undo.
    EXPECT_FALSE(reaper::ValidatePtr(deleted, "MediaItem*"));

    ASSERT_TRUE(project().undo.Redo());
    EXPECT_EQ(reaper::GetMediaItemInfo_Value(kept, "D_POSITION"), 5);
}

} // namespace
} // namespace standin
