/*
 * Tests the event filter, the folding of times in looped takes, and the reading of ticks per
 * quarter note from a MIDI file's header. The first two run on items added to a simulated project,
 * where times are in seconds and positions in ticks. The last writes small files and parses views
 * whose source refers to them.
 */
#include "midi_editor/editor_view.h"
#include "midi_editor/take_loops.h"
#include "model/project/take.h"
#include "tests/support/host_test.h"

namespace orvik {
namespace {

using standin::HostTest;

/// 960 ticks to the quarter note, 4/4 at 120: a measure is 3840 ticks, or two seconds.
struct TakeEventsTest : HostTest {
    MediaItem_Take* TakeOf(standin::Item& item) { return item.takes.front()->Handle(); }

    standin::Track& track = standin::AddTrack(project());
};

// A filter that is switched on but restricts nothing: all channels pass and no range is in use.
// Each case then changes only the fields that it is about.
MidiEditorView FilterView()
{
    MidiEditorView view;
    view.valid = view.filterEnabled = true;
    view.filterChannels = -1;
    view.filterParamLow = view.filterValueLow = 0;
    view.filterParamHigh = view.filterValueHigh = 127;
    return view;
}

TEST_F(TakeEventsTest, TheEventFilterTestsEachRangeItUses)
{
    MediaItem_Take* take = TakeOf(standin::AddMidiItem(track, 0, 8));
    MidiEditorView params = FilterView();
    params.filterUsesParam = true;
    // The limits are reversed on purpose. The filter has to treat them as 48 to 60 with both ends
    // included, so 48 and 60 pass and 61 does not.
    params.filterParamLow = 60;
    params.filterParamHigh = 48;
    MidiEditorView inverted = FilterView();
    inverted.filterType = 0xB0;
    inverted.filterInverted = true;
    MidiEditorView channelZero = FilterView();
    // The channels are a bit mask, so 1 admits channel 0 alone. An event of type 0xF0 passes even
    // with channel 5, as the mask is not applied to it.
    channelZero.filterChannels = 1;
    MidiEditorView firstBeat = FilterView();
    firstBeat.filterUsesPosition = true;
    // A grid of 0 measures the position from the start of its measure: 3840 + 100 counts as 100
    // and passes, 3840 + 1000 counts as 1000 and exceeds 960.
    firstBeat.filterPositionGrid = 0;
    firstBeat.filterPositionMin = 0;
    firstBeat.filterPositionMax = 960;
    MidiEditorView firstHalfOfEachBeat = firstBeat;
    // With a grid the position is taken modulo its size: 960 + 600 leaves 600, which is beyond
    // 480. The use of the position and the minimum of 0 are copied from the filter above.
    firstHalfOfEachBeat.filterPositionGrid = 960;
    firstHalfOfEachBeat.filterPositionMax = 480;

    struct Case {
        const MidiEditorView* view;
        int type;
        double position;
        int channel;
        int data1;
        bool passes;
    };
    const Case cases[] = {
        {&params, 0x90, 0, 0, 48, true},
        {&params, 0x90, 0, 0, 60, true},
        {&params, 0x90, 0, 0, 61, false},
        {&inverted, 0x90, 0, 0, 60, true},
        {&inverted, 0xB0, 0, 0, 60, false},
        {&channelZero, 0x90, 0, 1, 60, false},
        {&channelZero, 0xF0, 0, 5, 0, true},
        {&firstBeat, 0x90, 3840 + 100, 0, 60, true},
        {&firstBeat, 0x90, 3840 + 1000, 0, 60, false},
        {&firstHalfOfEachBeat, 0x90, 960 + 100, 0, 60, true},
        {&firstHalfOfEachBeat, 0x90, 960 + 600, 0, 60, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MidiEventPassesFilter(*c.view, take, c.type, c.position, c.position + 10,
                                        c.channel, c.data1, 100),
                  c.passes)
            << c.type << " at " << c.position << " data " << c.data1;
}

TEST_F(TakeEventsTest, ALoopedItemFoldsATimeIntoTheFirstPassThroughItsSource)
{
    standin::Item& item = standin::AddMidiItem(track, 1, 2);
    // The source stays two seconds long, so the item now plays it three times, from 1, 3 and 5
    // seconds.
    item.length = 6;
    project().Changed();
    MediaItem_Take* take = TakeOf(item);
    EXPECT_DOUBLE_EQ(GetMidiSourceLengthPpq(take, true), 3840);

    // Starts at a value that no call below is expected to give, so an output left unwritten would
    // show.
    int iteration = -2;
    // The count is of repeats after the first pass, so three passes give 2. The iteration counts
    // from 0, so 3.5 seconds is in iteration 1.
    EXPECT_EQ(GetTakeLoopCount(take, 3.5, &iteration), 2);
    EXPECT_EQ(iteration, 1);
    // The item ends at 7 seconds. A time outside it gives iteration -1, while the count stays the
    // same.
    EXPECT_EQ(GetTakeLoopCount(take, 7.5, &iteration), 2);
    EXPECT_EQ(iteration, -1);

    // 4800 ticks is 960 into the second pass. The window returned is still that of the first pass,
    // 0 to 3840, with the place inside it given separately.
    const MidiTakeWindow second = GetMidiTakeWindowAt(take, 4800);
    EXPECT_TRUE(second.looped);
    EXPECT_DOUBLE_EQ(second.start, 0);
    EXPECT_DOUBLE_EQ(second.end, 3840);
    EXPECT_DOUBLE_EQ(second.foldedTicks, 960);

    item.loopsSource = false;
    item.length = 2;
    project().Changed();
    EXPECT_EQ(GetTakeLoopCount(take, 2, &iteration), 0);
    EXPECT_EQ(iteration, 0);
    const MidiTakeWindow plain = GetMidiTakeWindowAt(take, 100);
    EXPECT_FALSE(plain.looped);
    EXPECT_DOUBLE_EQ(plain.end, 3840);
    EXPECT_DOUBLE_EQ(plain.foldedTicks, 100);

    bool ignores = true;
    double bpm = 0;
    // The last two outputs are not wanted here and may be null.
    EXPECT_TRUE(GetMidiTakeTempoInfo(take, &ignores, &bpm, nullptr, nullptr));
    EXPECT_FALSE(ignores);
    EXPECT_DOUBLE_EQ(bpm, 120);
}

TEST_F(TakeEventsTest, ASourceKeptInAMidiFileGivesTheTicksOfItsHeader)
{
    using namespace std::string_literals;
    // The string needs its s suffix, because a plain literal would be cut at the first zero byte.
    // The last two bytes are the ticks, high byte first: 0x01 * 256 + 0xE0 = 480.
    const auto midiFile = WriteResourceFile("beat.mid", "MThd\0\0\0\6\0\1\0\1\x01\xe0"s);
    // Differs from the MIDI file only in its first four bytes, so a rejection can only come from
    // the check of the header's name.
    const auto otherFile = WriteResourceFile("beat.wav", "RIFF\0\0\0\6\0\1\0\1\x01\xe0"s);
    // The source has a FILE line in place of HASDATA, so the ticks can only come from the file.
    // The other lines are complete and cannot make the view invalid.
    const auto viewOf = [](const std::filesystem::path& file) {
        MidiEditorView view;
        ParseMidiEditorView(view, "TAKE\n<SOURCE MIDI\nFILE \"" + file.string() +
                                      "\"\nCFGEDITVIEW 0 1 0 10\nEVTFILTER 0\nCFGEDIT 1\n>\n");
        return view;
    };
    EXPECT_EQ(ReadMidiFileTicksPerQuarter(midiFile.string()), 480);
    EXPECT_TRUE(viewOf(midiFile).valid);
    EXPECT_EQ(viewOf(midiFile).ppq, 480);
    EXPECT_FALSE(viewOf(otherFile).valid);
    EXPECT_FALSE(ReadMidiFileTicksPerQuarter("no such file").has_value());
}

} // namespace
} // namespace orvik
