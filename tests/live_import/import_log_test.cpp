/*
 * Checks the messages and warning records that loading a Live set leaves on the pending import. A
 * test assembles a set as text from the standin builders, hands it to the fixture's Import, and
 * reads the routing errors, clip warnings, groove warnings or running log from the state it gets
 * back. The full log is searched for fragments, while the warning lists are matched element by
 * element, so an extra, missing or reordered warning fails the test.
 */
#include "live_import/import_hook.h"
#include "live_import/import_state.h"
#include "model/state_context.h"
#include "tests/live_import/costly_sets.h"
#include "tests/support/host_test.h"

// What an import writes down for itself: the user does not see it, but it says why a clip or a
// route did not come over as it was.

namespace orvik::live {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ImportLog : public standin::HostTest {
protected:
    // Returns a reference to the pending import itself, not to the local context, which is gone by
    // the time the caller reads the result. The path matters where samples are looked up relative
    // to the set; other tests keep the default.
    const ImportState& Import(const std::string& set, std::string_view path = "C:\\Sets\\Set.als")
    {
        standin::StateContext context;
        // An EXPECT, because gtest's ASSERT macros return without a value and so cannot be used in
        // a function that returns one.
        EXPECT_EQ(LoadLiveSetText(set, path, context), kLoaded);
        return *PendingImport();
    }
};

TEST_F(ImportLog, ListsRoutesThatCannotBeMade)
{
    const auto routed = [](int id, std::string_view name, int group, std::string_view input,
                           std::string_view output) {
        return standin::TrackText(
            "AudioTrack", id, name, group,
            fmt::format(R"(<AudioInputRouting><Target Value="{}"/></AudioInputRouting>
<AudioOutputRouting><Target Value="{}"/></AudioOutputRouting>)",
                        input, output));
    };
    // Member is the sound case, a child of group 1. Cut reads from a track 12 that the set lacks
    // and outputs to a group though it has none (-1). Stray names a group 9 that does not exist.
    // Listener takes its input from Member and has an empty output target.
    const std::string tracks =
        standin::TrackText("GroupTrack", 1, "Group") +
        routed(2, "Member", 1, "AudioIn/External/S0", "AudioOut/GroupTrack") +
        routed(3, "Cut", -1, "AudioIn/Track.12", "AudioOut/GroupTrack") +
        routed(4, "Stray", 9, "AudioIn/None", "AudioOut/GroupTrack") +
        routed(5, "Listener", -1, "AudioIn/Track.2/PreFxOut", "");
    const ImportState& state = Import(standin::LiveSetText(12, tracks, standin::SteadyTempo(120)));

    // Cut fails on both its input and its output, so it appears twice, input first. The messages
    // count differently: Cut is "RprTrk 2" from zero in the first and "Track 3" from one in the
    // second.
    EXPECT_THAT(state.routingErrors,
                ElementsAre("ERR: AudIn Unconnected: RprTrk 2, LiveID 3 (Cut), InStr: "
                            "AudioIn/Track.12",
                            "ERR: AudOut/GroupTrack - Track 3 Cut outputs to GroupTrack, but its "
                            "Parent Group LiveID not identified/stored.",
                            "ERR: AudOut/GroupTrack - Parent Group (LiveID 9) not found as Reaper "
                            "folder for RprTrk 4 Stray"));
    EXPECT_THAT(state.log, HasSubstr("\n Trk 2 Member (LID 2) audio out to Parent Folder 1 Group "
                                     "(LID 1) via Reaper folder structure."));
    // The last part of the input target, PreFxOut, picks the mode of the receive, here 1.
    EXPECT_THAT(state.log, HasSubstr("\n Trk 5 Listener (LID 5) aud. recv from 2 Member (LID 2) "
                                     "Mode: PreFxOut, RprMode: 1"));
}

TEST_F(ImportLog, WarnsOfClipsThatCannotLoopAsTheyDid)
{
    // The loop runs from 4 to 4, so it has no length to repeat.
    const std::string audio = fmt::format(
        R"(<AudioClip><Name Value="Beat"/><CurrentStart Value="8"/><CurrentEnd Value="16"/>{}
</AudioClip>)",
        standin::LoopText(4, 4, true, -2));
    // A loop start of -1 lies before the clip's own zero, which is what the MIDI warning reports.
    const std::string midi = standin::MidiClipText(12, 16, standin::LoopText(-1, 3, false), "");
    const std::string track =
        standin::TrackText("AudioTrack", 1, "Drums", -1, standin::SequencerText(audio, midi));
    const ImportState& state = Import(standin::LiveSetText(12, track, standin::SteadyTempo(120)));

    // The bar counts from one in four-beat bars: beat 8 gives 8 / 4 + 1 = 3, and beat 12 gives 4.
    EXPECT_THAT(
        state.clipWarnings,
        ElementsAre("WARN: ?Bad AudClip Import: Trk 1 Drums bar 3 (QN 8.000000) Clip Beat "
                    "LoopStart=4.000000: its loop has no length, so it is imported unlooped",
                    "WARN: Bad MIDI Clip Import: Trk 1 Drums bar 4 (QN 12.000000) Clip Clip "
                    "LoopStart=-1.000000 StartRel=0.000000"));
    // The warning does not drop the clip: it is still logged as an item.
    EXPECT_THAT(state.log, HasSubstr("\n AudioClip: BeatItem8"));
}

TEST_F(ImportLog, RemembersEveryMidiClipThatPlaysWithAGroove)
{
    const auto grooved = [](double start, std::string_view id) {
        return standin::MidiClipText(
            start, start + 4,
            standin::LoopText(0, 4, false) +
                fmt::format(R"(<GrooveSettings><GrooveId Value="{}"/></GrooveSettings>)", id),
            "");
    };
    // The clips start at beats 0, 6 and 10 and last four beats, so none overlap. Only the first
    // has the id that stands for no groove.
    const std::string clips = grooved(0, "-1") + grooved(6, "") + grooved(10, "7");
    const std::string track =
        standin::TrackText("MidiTrack", 1, "Keys", -1, standin::SequencerText("", clips));
    const ImportState& state = Import(standin::LiveSetText(12, track, standin::SteadyTempo(120)));

    // An ASSERT, since the lines below index the list and would read past its end if it were
    // shorter.
    ASSERT_EQ(state.grooveWarnings.size(), 2U) << "-1 is no groove, and an empty id is one";
    EXPECT_EQ(state.grooveWarnings[0].grooveId, "");
    // The bar keeps its fraction: 6 / 4 + 1 = 2.5.
    EXPECT_DOUBLE_EQ(state.grooveWarnings[0].bar, 2.5);
    EXPECT_EQ(state.grooveWarnings[1].grooveId, "7");
    EXPECT_EQ(state.grooveWarnings[1].trackName, "Keys");
    EXPECT_DOUBLE_EQ(state.grooveWarnings[1].startBeat, 10);
}

TEST_F(ImportLog, SaysWhereATakePlaysLessThanLiveDoes)
{
    // Odd markers come 4 ms late, so the steps alternate between 9 ms and 1 ms per hundredth of a
    // beat. Sample time still rises throughout, but the slope changes at all 19,999 inner markers,
    // well past the 8192 limit. The offset must stay under the 5 ms average step, or time would
    // stop rising.
    std::string zigzag;
    for (int i = 0; i <= 20'000; ++i) {
        zigzag += fmt::format(R"(<WarpMarker BeatTime="{}" SecTime="{}"/>)", i / 100.0,
                              i / 200.0 + (i % 2) * 0.004);
    }
    // Steep rises 1e10 seconds in 1e-297 beats, a slope of 1e307 that a double still holds, though
    // 200 beats of it would overflow. Plain has an ordinary loop and an even warp, and is there to
    // show that such a clip adds no warning.
    const struct {
        const char* name;
        std::string loop;
        std::string warp;
    } clips[] = {
        {"Bendy", standin::LoopText(0, 200, false), zigzag},
        {"Steep", standin::LoopText(0, 200, false),
         R"(<WarpMarker BeatTime="0" SecTime="0"/><WarpMarker BeatTime="1e-297" SecTime="1e10"/>)"},
        {"Still", standin::LoopText(2, 2, true),
         R"(<WarpMarker BeatTime="0" SecTime="0"/><WarpMarker BeatTime="8" SecTime="4"/>)"},
        {"Plain", standin::LoopText(0, 4, true),
         R"(<WarpMarker BeatTime="0" SecTime="0"/><WarpMarker BeatTime="8" SecTime="4"/>)"},
    };
    std::string tracks;
    int id = 0;
    for (const auto& [name, loop, warp] : clips) {
        const std::string clip = fmt::format(
            R"(<AudioClip><Name Value="{}"/><CurrentStart Value="0"/><CurrentEnd Value="200"/>{}
<IsWarped Value="true"/><WarpMarkers>{}</WarpMarkers></AudioClip>)",
            name, loop, warp);
        tracks +=
            standin::TrackText("AudioTrack", ++id, name, -1, standin::SequencerText(clip, ""));
    }
    const ImportState& state = Import(standin::LiveSetText(12, tracks, standin::SteadyTempo(120)));

    // Three matchers for four clips: a warning for Plain would make the list too long and fail
    // here.
    EXPECT_THAT(state.clipWarnings,
                ElementsAre(HasSubstr("Clip Bendy: it bends more often than 8192 stretch markers "
                                      "can follow, so it strays from Live"),
                            HasSubstr("Clip Steep: its warp is too steep to follow, so it plays "
                                      "from the sample's start"),
                            HasSubstr("Clip Still LoopStart=2.000000: its loop has no length, so "
                                      "it is imported unlooped")));
}

TEST_F(ImportLog, SaysATakeIsThinnedOnlyWhereItBendsTooOften)
{
    // A loop of 300,000 passes whose inner marker keeps its slope, as far as its decimals tell,
    // holds no bend at all; one that bends at it does so 600,000 times.
    for (const bool bends : {false, true}) {
        // Names the failing pass, since both go through the same lines.
        SCOPED_TRACE(bends);
        const ImportState& state = Import(standin::LoopedClipsSet(1, 300'000, bends));
        if (bends) {
            EXPECT_THAT(state.clipWarnings, ElementsAre(HasSubstr("it bends more often than")));
        } else {
            // The number of passes alone must not raise the warning; only real changes of slope
            // count.
            EXPECT_THAT(state.clipWarnings, testing::IsEmpty());
        }
    }
}

TEST_F(ImportLog, NamesATempoRampTooLongForTheMarkersToFollow)
{
    // The first is cut into as many pieces as a ramp may have, which do not keep it within a
    // millisecond if the host's ramps are linear in beats; the second is followed closely.
    const std::vector<standin::LiveTempo::Point> points{{0, 1}, {1000, 960}, {1020, 1}};
    // The set has no tracks, so the tempo curve is the only thing in it to warn about.
    const ImportState& state = Import(standin::LiveSetText(12, "", standin::TempoThrough(points)));

    EXPECT_THAT(state.log, HasSubstr("\n\nWARN: Tempo ramp from quarter note 0.000000 to "
                                     "1000.000000 is too long for the tempo markers to follow: "
                                     "its beats play up to 1.6 ms from where Live plays them"));
    // Searches for the second ramp by its start. The first ramp's message also contains
    // 1000.000000, but as its end, followed by "is", so it cannot match.
    EXPECT_THAT(state.log, Not(HasSubstr("quarter note 1000.000000 to")));
}

TEST_F(ImportLog, NamesTheSampleFoundByThePathRelativeToTheSet)
{
    // The file is written with no content, so finding it cannot depend on reading any audio from
    // it.
    const std::filesystem::path sample = WriteResourceFile("Sets/Samples/splice/hit.wav", "");
    // The folders come from the path elements and the file name from Name. Data is left empty, so
    // it offers no path of its own.
    const std::string clip = standin::AudioClipText(0, 4, R"(<RelativePathType Value="3"/>
<RelativePath><RelativePathElement Dir="Samples"/><RelativePathElement Dir="splice"/></RelativePath>
<Name Value="hit.wav"/><Data/>)");
    const std::string track =
        standin::TrackText("AudioTrack", 1, "Hits", -1, standin::SequencerText(clip, ""));
    // Three steps up from the file pass splice and Samples and reach Sets, the folder the relative
    // path starts from. The set's own path must lie there for Samples/splice/hit.wav to lead back
    // to the file.
    const std::string set = standin::Utf8FromPath(sample.parent_path().parent_path().parent_path());
    const ImportState& state = Import(standin::LiveSetText(9, track), set + "/Set.als");

    EXPECT_THAT(state.log, HasSubstr("\n  Found audio file by the set's relative path: " +
                                     standin::Utf8FromPath(sample.lexically_normal())));
    // A sample found this way must not also be reported as missing.
    EXPECT_THAT(state.log, Not(HasSubstr("Could not determine audio file path for AudioClip")));
}

TEST_F(ImportLog, NamesASamplePathThatIsNoTextWithItsBrokenBytesShown)
{
    // The path is stored as plain text in one case and as hex digits in the other, so the version
    // number has to go with its form.
    const std::pair<int, std::string> cases[] = {
        {11, "<Path Value=\"C:\\Sets\\\xFF\xFE.wav\"/>"},
        {10, "<Data>55736572732F626F622FC3282E776176</Data>"},
    };
    // Paired with the cases by index, so both arrays must keep the same order. A broken byte
    // becomes one replacement character: two in a row give two, and the bracket after the single
    // one is kept. The closing newline checks that nothing follows the path.
    const std::string_view logged[] = {
        "\n  Found audio file path (Live 11+ method - FileRef Path): C:\\Sets\\\uFFFD\uFFFD.wav\n",
        "\n  Found audio file path (Live 9-10 method - Hex Data): Users/bob/\uFFFD(.wav\n",
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [version, fileRef] = cases[i];
        const std::string track =
            standin::TrackText("AudioTrack", 1, "Hits", -1,
                               standin::SequencerText(standin::AudioClipText(0, 4, fileRef), ""));
        EXPECT_THAT(Import(standin::LiveSetText(version, track)).log, HasSubstr(logged[i]));
    }
}

} // namespace
} // namespace orvik::live
