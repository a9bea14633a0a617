/*
 * Feeds the importer broken, oversized and absurd sets and checks that it refuses them or holds
 * their values to sane limits, leaves the open project alone when it refuses, and stays within
 * bounds of time, work and memory. HostileSets goes through the host: it writes the bytes to a
 * file, opens it and ticks so that deferred steps run too. ImportBudget calls the planning
 * directly and reads the work from what is left of the budget. HostileSetMemory calls the import
 * hook while the XML parser's allocations are counted. Where cost should follow size, two measured
 * runs are compared with each other, so the speed of the machine matters little.
 */
#include "base/paths.h"
#include "base/text.h"
#include "live_import/import_budget.h"
#include "live_import/import_hook.h"
#include "live_import/import_state.h"
#include "live_import/tempo_map.h"
#include "live_import/work_budget.h"
#include "model/project/effect_catalog.h"
#include "model/project/source.h"
#include "model/state_context.h"
#include "tests/live_import/costly_sets.h"
#include "tests/support/audio_files.h"
#include "tests/support/dll_test.h"
#include "tests/support/memory_meter.h"
#include "tests/support/paths.h"

#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace standin {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The report for a set that goes beyond a limit. It differs from the one for unreadable bytes, so
// a test can tell for which of the two reasons a set was refused.
constexpr std::string_view kTooLarge = "The set is too large to import.\n";

/// What a stranger's file may hold. None of it may bring the host down.
class HostileSets : public DllTest {
protected:
    void SetUp() override
    {
        // The extension has to be running before a set is opened. The track "Mine" is the witness:
        // tests of refused sets look for it afterwards to see that the project was not replaced.
        StartExtension();
        AddTrack(project(), "Mine");
    }

    /// Imports the bytes, then lets the deferred steps run.
    OpenResult ImportAndTick(std::string_view bytes)
    {
        // Each call overwrites the same Set.als. The bytes may be gzip or plain XML, as the
        // importer reads both. The tick follows a refused import as well, so a step wrongly left
        // in the queue would show up in the project.
        const OpenResult result = OpenProject(host, WriteResourceFile("Set.als", bytes));
        Tick();
        return result;
    }

    void ExpectRefusedAndUntouched(std::string_view bytes,
                                   std::string_view message = "ParserNot loaded\n")
    {
        // Cleared first, because the comparison below takes the whole console text and must see
        // the report of this import alone.
        host.console.clear();
        EXPECT_EQ(ImportAndTick(bytes), OpenResult::Refused);
        EXPECT_EQ(host.console, message);
        // Stops here on a wrong count, so that the next line does not ask for a track that may not
        // exist.
        ASSERT_EQ(project().TrackCount(), 1);
        EXPECT_EQ(project().TrackAt(0)->name, "Mine");
        EXPECT_EQ(project().tempo.MarkerCount(), 0);
    }
};

TEST_F(HostileSets, RefuseWhatCannotBeReadAndLeaveTheProjectAlone)
{
    const std::string good = LiveSetText(12, TrackText("AudioTrack", 1, "Theirs"));
    const std::string packed = Gzip(good);
    // 17 copies of 64 MiB of blanks unpack to 1,088 MiB, though the file itself is small.
    const std::string bomb = RepeatedGzip(std::string(std::size_t{64} << 20, ' '), 17);
    const std::string notXml = "<Ableton><LiveSet>";
    const std::string empty = Gzip("");
    const std::string noSet = R"(<Ableton MinorVersion="12.0_1"><Tracks/></Ableton>)";

    // Half a gzip stream and XML with unclosed elements fail at different stages but end in the
    // same report.
    for (const std::string_view bytes :
         {std::string_view{packed}.substr(0, packed.size() / 2), std::string_view{notXml}}) {
        SCOPED_TRACE(bytes.size());
        ExpectRefusedAndUntouched(bytes);
    }
    ExpectRefusedAndUntouched(bomb, kTooLarge);

    host.console.clear();
    // The empty file is written just to learn the folder. A path with no file behind it is refused
    // without a word on the console.
    EXPECT_EQ(OpenProject(host, WriteResourceFile("Set.als", "").parent_path() / "Missing.als"),
              OpenResult::Refused);
    EXPECT_EQ(host.console, "");

    // Each report is a line of its own, whether or not its text began with a line break: none
    // leaves an empty line before the next.
    for (const std::string_view bytes : {noSet, noSet, notXml, noSet})
        EXPECT_EQ(ImportAndTick(bytes), OpenResult::Refused);
    constexpr std::string_view kNoSet = "Error: <Ableton><LiveSet> not found in XML.\n";
    // The text for the absent LiveSet appears three times and the parser's once, in third place,
    // just as the four sets were imported.
    EXPECT_EQ(host.console, fmt::format("{0}{0}ParserNot loaded\n{0}", kNoSet));
    EXPECT_EQ(project().TrackAt(0)->name, "Mine");
}

TEST_F(HostileSets, ABrokenSetAfterAGoodOneDropsTheGoodOnesDeferredSteps)
{
    const std::string locator = R"(<Locators><Locators><Locator><Time Value="4"/></Locator>
</Locators></Locators>)";
    const std::string good =
        LiveSetText(12, TrackText("AudioTrack", 1, "Theirs"), SteadyTempo(120) + locator);
    // Opened without a tick, so that the step which adds the locator's marker is still waiting
    // when the broken set arrives. ImportAndTick would have run it and left nothing to drop.
    ASSERT_EQ(OpenProject(host, WriteResourceFile("Good.als", Gzip(good))), OpenResult::Opened);

    EXPECT_EQ(ImportAndTick("<Ableton><Live"), OpenResult::Refused);
    // The tracks of the good set stay, since they were in the project before the second import
    // began. Just the waiting marker at beat 4 is lost.
    EXPECT_EQ(project().TrackAt(0)->name, "Theirs");
    EXPECT_THAT(project().markers, IsEmpty());
}

TEST_F(HostileSets, ReadNumbersThatAreNoNumbersAsMissing)
{
    // 1e400 is beyond the range of a double, while 1e300 is an ordinary finite number. That leaves
    // the last event as the one usable tempo, and it is held to 960. Of the signatures 201 is
    // usable, and 9999 and -5 lie outside the table.
    const std::string tempo = MainTrackText(R"(<FloatEvent Time="nan" Value="nan"/>
<FloatEvent Time="inf" Value="1e400"/><FloatEvent Time="4" Value="-inf"/>
<FloatEvent Time="8" Value="1e300"/>)",
                                            R"(<EnumEvent Time="-63072000" Value="201"/>
<EnumEvent Time="2" Value="9999"/><EnumEvent Time="3" Value="-5"/>)");
    // Key 60 has two notes with bad fields, and both survive. The keys 999, -1 and nan name no
    // MIDI key, so their notes are dropped although the notes themselves are sound.
    const std::string notes = KeyTrackText(60, R"(<MidiNoteEvent Time="nan" Duration="1"
Velocity="100"/><MidiNoteEvent Time="1" Duration="inf" Velocity="1e99"/>)") +
                              KeyTrackText(999, NoteText(1)) + KeyTrackText(-1, NoteText(1)) +
                              R"(<KeyTrack><MidiKey Value="nan"/><Notes>)" + NoteText(2) +
                              "</Notes></KeyTrack>";
    // Of the four clips one has a usable span, the MIDI clip from 0 to 4. The others have a start
    // or end that is no number, or end before they begin, and must not become items.
    const std::string clips = SequencerText(
        R"(<AudioClip><CurrentStart Value="nan"/><CurrentEnd Value="inf"/></AudioClip>
<AudioClip><CurrentStart Value="8"/><CurrentEnd Value="4"/></AudioClip>)",
        MidiClipText(0, 4, LoopText(0, 4, false), notes) +
            MidiClipText(1e300, -1e300, LoopText(0, 0, true), ""));
    const std::string set = LiveSetText(12, TrackText("MidiTrack", 1, "Theirs", -1, clips), tempo);
    ASSERT_EQ(ImportAndTick(set), OpenResult::Opened);

    // Live holds the only tempo that is a number from the start.
    EXPECT_EQ(project().tempo.BpmAt(0.0), 960.0);
    EXPECT_EQ(project().tempo.BpmAt(100.0), 960.0);
    ASSERT_EQ(project().Items().size(), 1U);
    const MidiSequence& midi = *project().Items()[0]->ActiveTake()->Midi();
    ASSERT_EQ(midi.notes.size(), 2U);
    // A start of nan counts as missing and reads as 0.
    EXPECT_EQ(midi.notes[0].start, 0);
    EXPECT_EQ(midi.notes[1].start, 960);
    // A beat is 960 ticks here, so the note at beat 1 starts at 960. Its infinite length counts as
    // no length at all, and it gets the shortest one, a single tick.
    EXPECT_EQ(midi.notes[1].end, 961);
    EXPECT_EQ(midi.notes[1].velocity, 127);
}

TEST_F(HostileSets, SkipASignatureOutsideTheTableOrNoNumberAndKeepTheTempo)
{
    constexpr std::string_view kSteady = R"(<FloatEvent Time="-63072000" Value="90"/>)";
    constexpr std::string_view kTwoPoints = R"(<FloatEvent Time="-63072000" Value="90"/>
<FloatEvent Time="16" Value="90"/>)";
    struct Case {
        const char* name;
        std::string_view tempo;
        std::string_view signatures;
        std::vector<TimeSignature> expected;
    };
    // The expected lists show how the values read: 201 is 4/4 and 200 is 3/4. In the last case the
    // changes at beats 4 and 8 are no numbers and vanish, which leaves 4/4 from the start and 3/4
    // from beat 12.
    const Case cases[] = {
        {"steady", kSteady, R"(<EnumEvent Time="-63072000" Value="9999"/>)", {}},
        {"first outside",
         kTwoPoints,
         R"(<EnumEvent Time="-63072000" Value="9999"/>
<EnumEvent Time="8" Value="200"/>)",
         {{3, 4}}},
        {"no number",
         kTwoPoints,
         R"(<EnumEvent Time="-63072000" Value="201"/><EnumEvent Time="4" Value="nan"/>
<EnumEvent Time="8" Value=""/><EnumEvent Time="12" Value="200"/>)",
         {{4, 4}, {3, 4}}},
    };
    for (const auto& [name, tempoEvents, signatures, expected] : cases) {
        SCOPED_TRACE(name);
        const std::string tempo = MainTrackText(tempoEvents, signatures);
        ASSERT_EQ(ImportAndTick(LiveSetText(12, TrackText("AudioTrack", 1, "Theirs"), tempo)),
                  OpenResult::Opened);
        const TempoMap& map = project().tempo;
        EXPECT_EQ(map.BpmAt(0.0), 90.0);
        std::vector<TimeSignature> changes;
        for (int i = 0; i < map.MarkerCount(); ++i) {
            // A signature that is skipped must not disturb the tempo, so each marker is checked
            // for 90, whether or not it carries a signature.
            EXPECT_EQ(map.Marker(i).bpm, 90.0);
            // A marker without a signature goes on with the one before it, so it counts as no
            // change.
            if (map.Marker(i).signature)
                changes.push_back(*map.Marker(i).signature);
        }
        EXPECT_EQ(changes, expected);
    }
}

/// A track that plays one sample, named as the set's version names it.
std::string SampleTrack(std::string_view fileRef)
{
    return TrackText("AudioTrack", 1, "Theirs", -1,
                     SequencerText(AudioClipText(0, 4, fileRef), ""));
}

TEST_F(HostileSets, SurviveHugeTextsDeepNestingAndBadHex)
{
    // 2^20 digits serve in turn as a version number, a file name and hex data. The count is even,
    // so as hex it is well formed and merely long.
    const std::string megabyte(std::size_t{1} << 20, '7');
    // 100,000 elements inside one another would exhaust the stack of a walk that calls itself once
    // per level. The PointeeId sits at the very bottom and still has to be found, because it ties
    // the envelope to the controller with id 5.
    std::string deep;
    for (int i = 0; i < 100'000; ++i)
        deep += "<a>";
    deep += R"(<PointeeId Value="5"/>)";
    for (int i = 0; i < 100'000; ++i)
        deep += "</a>";
    const std::string deepTrack =
        TrackText("MidiTrack", 1, "Deep", -1,
                  fmt::format(R"(<MainSequencer><MidiControllers><ControllerTargets.9 Id="5"/>
</MidiControllers><ClipTimeable><ArrangerAutomation><Events><MidiClip>
<CurrentStart Value="0"/><CurrentEnd Value="4"/><Envelopes><Envelopes><ClipEnvelope>{}
<Automation><Events><FloatEvent Time="0" Value="64"/></Events></Automation></ClipEnvelope>
</Envelopes></Envelopes></MidiClip></Events></ArrangerAutomation></ClipTimeable></MainSequencer>)",
                              deep));

    struct Case {
        std::string name;
        std::string set;
        // One item is the usual outcome, since a clip is kept even when its sample cannot be
        // found. The set with the long version has no tracks and expects 0.
        std::size_t items = 1;
    };
    const Case cases[] = {
        {"long version",
         fmt::format(R"(<Ableton MinorVersion="{}.0"><LiveSet/></Ableton>)", megabyte), 0},
        {"long path",
         LiveSetText(11, SampleTrack(fmt::format(R"(<Path Value="C:\{}.wav"/>)", megabyte)))},
        {"long hex", LiveSetText(10, SampleTrack("<Data>" + megabyte + "</Data>"))},
        {"bad hex", LiveSetText(10, SampleTrack("<Data>4G</Data>"))},
        {"odd hex", LiveSetText(10, SampleTrack("<Data>ABC</Data>"))},
        {"deep", LiveSetText(12, deepTrack, SteadyTempo(120))},
    };
    // Where the fallback is looked for first.
    WriteResourceFile("Empty.wav", "");
    for (const auto& [name, set, items] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ImportAndTick(set), OpenResult::Opened);
        EXPECT_EQ(project().Items().size(), items);
        for (const Item* item : project().Items()) {
            const Take& take = *item->ActiveTake();
            // The deep set is the one with MIDI, and its single controller event proves that the
            // buried PointeeId was reached. The audio takes have all fallen back to Empty.wav.
            if (take.Midi())
                EXPECT_EQ(take.Midi()->controllers.size(), 1U);
            else
                EXPECT_THAT(take.source ? take.source->file : "", HasSubstr("Empty.wav"));
        }
    }
}

TEST_F(HostileSets, RefuseANegativeVersionAsUnsupported)
{
    std::string set = LiveSetText(11, TrackText("AudioTrack", 1, "Theirs"));
    // Replaces just the two digits before the point, so the version reads -11.0_100 and the rest
    // of the set stays valid.
    set.replace(set.find("11.0_100"), 2, "-11");
    // The host counts the file as opened, because the importer answers with a message box and not
    // with a failed load. The project therefore ends up empty: neither "Mine" nor "Theirs" is in
    // it.
    EXPECT_EQ(ImportAndTick(set), OpenResult::Opened);
    ASSERT_THAT(host.boxes.Shown(), testing::Not(IsEmpty()));
    EXPECT_EQ(host.boxes.Shown().back().text, "ALS version -11 is not supported.");
    EXPECT_EQ(project().TrackCount(), 0);
}

/// The least of two runs, on a machine that may be busy with other work.
template <class Run>
double LeastSeconds(Run run)
{
    double least = 1e9;
    // The run is carried out twice, so whatever it captures must be set afresh each time and not
    // added to.
    for (int i = 0; i < 2; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        least = std::min(
            least, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return least;
}

std::string ControllerSet(int events)
{
    std::string list;
    // The events lie a thousandth of a beat apart, so 10,000 of them fill the first 10 beats of a
    // clip that is 10,000 beats long. The values run through 0 to 127 again and again, which keeps
    // each one a valid controller value.
    for (int i = 0; i < events; ++i)
        list += fmt::format(R"(<FloatEvent Time="{}" Value="{}"/>)", i * 0.001, i % 128);
    const std::string clip = fmt::format(R"(<MidiClip><CurrentStart Value="0"/>
<CurrentEnd Value="{0}"/>{1}<Envelopes><Envelopes><ClipEnvelope><EnvelopeTarget>
<PointeeId Value="5"/></EnvelopeTarget><Automation><Events>{2}</Events></Automation>
</ClipEnvelope></Envelopes></Envelopes></MidiClip>)",
                                         events, LoopText(0, events, false), list);
    return LiveSetText(12,
                       TrackText("MidiTrack", 1, "Theirs", -1,
                                 fmt::format(R"(<MainSequencer><MidiControllers>
<ControllerTargets.9 Id="5"/></MidiControllers><ClipTimeable><ArrangerAutomation><Events>{}
</Events></ArrangerAutomation></ClipTimeable></MainSequencer>)",
                                             clip)),
                       SteadyTempo(120));
}

std::string TracksSet(int tracks)
{
    std::string list;
    for (int i = 0; i < tracks; ++i)
        list += TrackText("AudioTrack", i + 1, fmt::format("Track {}", i));
    return LiveSetText(12, list, SteadyTempo(120));
}

std::size_t CountControllers(Project& project)
{
    // A failed import leaves no item to look into. Returning 0 turns that into a wrong count in
    // the caller instead of an access out of range.
    return project.Items().empty() ? 0
                                   : project.Items()[0]->ActiveTake()->Midi()->controllers.size();
}

std::size_t CountTracks(Project& project)
{
    return static_cast<std::size_t>(project.TrackCount());
}

TEST_F(HostileSets, ManyTracksOrControllerEventsCostInProportion)
{
    struct Case {
        const char* kind;
        std::string (*makeSet)(int);
        std::size_t (*countImported)(Project& project);
        int count;
        double mostRatio;
    };
    // The last number is how many times longer ten times the input may take. Proportional cost
    // gives about 10 and quadratic cost about 100, so 15 and 12 leave room for noise and still
    // catch the latter.
    const Case cases[] = {
        {"controller events", ControllerSet, CountControllers, 10'000, 15.0},
        {"tracks", TracksSet, CountTracks, 1'000, 12.0},
    };
    for (const auto& [kind, makeSet, countImported, count, mostRatio] : cases) {
        SCOPED_TRACE(kind);
        double seconds[2]{};
        for (const int times : {1, 10}) {
            const std::string set = makeSet(count * times);
            // times / 10 turns 1 into index 0 and 10 into index 1.
            seconds[times / 10] = LeastSeconds([&] {
                ASSERT_EQ(ImportAndTick(set), OpenResult::Opened);
                ASSERT_EQ(countImported(project()), static_cast<std::size_t>(count * times));
                // Importing an empty set at the end of each run gives the next one the same bare
                // project to start from, and puts the cost of clearing away a large project into
                // the measured time.
                ASSERT_EQ(ImportAndTick(LiveSetText(12, "")), OpenResult::Opened);
            });
        }
        std::fprintf(stderr, "%s: %d in %.3f s, %d in %.3f s\n", kind, count, seconds[0],
                     count * 10, seconds[1]);
        EXPECT_LE(seconds[1], mostRatio * seconds[0]);
    }
}

/// A clip whose sample is named by a path of so many folders, none of them there.
std::string DeepPathSet(int version, std::string (*fileRef)(const std::string& folders),
                        int folders)
{
    std::string path;
    // Each folder ends in a slash, so a caller can append the file name directly.
    for (int i = 0; i < folders; ++i)
        path += "a/";
    return LiveSetText(version, SampleTrack(fileRef(path)));
}

TEST_F(HostileSets, DeepSamplePathsCostInProportionToTheirLength)
{
    struct Case {
        const char* kind;
        int version;
        std::string (*fileRef)(const std::string& folders);
    };
    // The same depth of folders in three spellings, each read by its own rule: a path relative to
    // the set, an absolute one, and the older form with one element per folder, for which the
    // joined path is split again.
    const Case cases[] = {
        {"relative to the set", 12,
         [](const std::string& folders) {
             return R"(<RelativePathType Value="3"/><RelativePath Value=")" + folders +
                    R"(x.wav"/>)";
         }},
        {"absolute", 12,
         [](const std::string& folders) {
             return R"(<Path Value="C:/)" + folders + R"(x.wav"/>)";
         }},
        {"in steps of Live 10", 10,
         [](const std::string& folders) {
             std::string steps;
             for (const std::string& folder : orvik::SplitText(folders, '/'))
                 steps += fmt::format(R"(<RelativePathElement Dir="{}"/>)", folder);
             return fmt::format(R"(<RelativePathType Value="3"/><RelativePath>{}</RelativePath>
<Name Value="x.wav"/>)",
                                steps);
         }},
    };
    constexpr int kFolders = 1'500;
    for (const auto& [kind, version, fileRef] : cases) {
        SCOPED_TRACE(kind);
        double seconds[2]{};
        for (const int times : {1, 10}) {
            const std::string set = DeepPathSet(version, fileRef, kFolders * times);
            // The folders do not exist, so the search for the sample has to give up at some point,
            // and the time it takes to do so is what is measured. The item is kept all the same.
            seconds[times / 10] = LeastSeconds([&] {
                ASSERT_EQ(ImportAndTick(set), OpenResult::Opened);
                ASSERT_EQ(project().Items().size(), 1U);
            });
        }
        std::fprintf(stderr, "%s: %d folders in %.3f s, %d in %.3f s\n", kind, kFolders, seconds[0],
                     kFolders * 10, seconds[1]);
        // Ten times the folders would take about 100 times as long if each step went over the
        // whole path again. 25 lies well below that and leaves slack for the file system.
        EXPECT_LE(seconds[1], 25.0 * seconds[0]);
    }
}

TEST_F(HostileSets, DeepSamplePathsWithStepsThatAreNotPlainCostInProportionToTheirLength)
{
    // Such a step takes the normaliser off its quick way, which must stay linear too.
    constexpr int kClips = 20;
    constexpr int kFolders = 1'600;
    // In turn a step that stays where it is, one that goes into a folder and back out, and an
    // empty one between two slashes.
    for (const std::string_view lead : {"./", "x/../", "x//"}) {
        SCOPED_TRACE(lead);
        double seconds[2]{};
        for (const int times : {1, 10}) {
            const std::string set = DeepRelativePathsSet(kClips, kFolders * times, lead);
            seconds[times / 10] = LeastSeconds([&] {
                ASSERT_EQ(ImportAndTick(set), OpenResult::Opened);
                ASSERT_EQ(project().Items().size(), std::size_t{kClips});
            });
        }
        std::fprintf(stderr, "%.*s: %d folders in %.3f s, %d in %.3f s\n",
                     static_cast<int>(lead.size()), lead.data(), kFolders, seconds[0],
                     kFolders * 10, seconds[1]);
        EXPECT_LE(seconds[1], 25.0 * seconds[0]);
    }
}

TEST_F(HostileSets, ManySignaturesAtTheStartCostNoMoreThanAsManyTempoPoints)
{
    constexpr int kPoints = 300'000;
    std::string tempos;
    std::string signatures;
    // The tempo points lie a beat apart, while the signatures are all piled on beat 0, where the
    // last one wins. For i = 299,999 the value is 200 + 300,000 % 2 = 200, hence 3/4.
    for (int i = 0; i < kPoints; ++i) {
        tempos += fmt::format(R"(<FloatEvent Time="{}" Value="90"/>)", i);
        // The last is 3/4.
        signatures += fmt::format(R"(<EnumEvent Time="0" Value="{}"/>)", 200 + (i + 1) % 2);
    }
    double seconds[2]{};
    for (const bool withSignatures : {false, true}) {
        const std::string set =
            LiveSetText(12, "", MainTrackText(tempos, withSignatures ? signatures : kFourFour));
        // The bool is the index: 0 for the run without the signatures, 1 for the run with them.
        seconds[withSignatures] = LeastSeconds([&] {
            ASSERT_EQ(ImportAndTick(set), OpenResult::Opened);
            // The same count in both runs: signatures that share the first beat add no markers of
            // their own.
            EXPECT_EQ(project().tempo.MarkerCount(), kPoints);
            EXPECT_EQ(project().tempo.PositionAt(1.0).signature,
                      (withSignatures ? TimeSignature{3, 4} : TimeSignature{4, 4}));
        });
    }
    std::fprintf(stderr, "%d tempo points: %.2f s, with as many signatures: %.2f s\n", kPoints,
                 seconds[0], seconds[1]);
    EXPECT_LE(seconds[1], 2.0 * seconds[0]);
}

TEST_F(HostileSets, RefuseASetThatWouldNeedMoreMarkersAndItemsThanAProjectCanHold)
{
    const struct {
        const char* name;
        std::string set;
    } cases[] = {
        {"a million ramps between the slowest tempo and the fastest, 20 beats each",
         LiveSetText(12, TrackText("AudioTrack", 1, "Theirs"),
                     RampingTempo(1, 960, 20, 1'000'000))},
        // Cheap to cut, but each point and marker is held in memory.
        {"400,000 steps", StepsSet(400'000)},
        {"300,000 ramps that the host follows in two pieces each", ShortRampsSet(300'000)},
    };
    for (const auto& [name, set] : cases) {
        SCOPED_TRACE(name);
        ExpectRefusedAndUntouched(set, kTooLarge);
    }
}

TEST_F(HostileSets, RefuseRampsWhoseMarkersWouldFitTheBudgetButWhoseCuttingWouldNot)
{
    // Each ramp between the slowest tempo and the fastest over 20 beats becomes some 185 markers,
    // and cutting it takes ten times that work.
    constexpr int kRamps = static_cast<int>(orvik::live::kImportBudget / 190);
    const std::string set = Gzip(
        LiveSetText(12, TrackText("AudioTrack", 1, "Theirs"), RampingTempo(1, 960, 20, kRamps)));
    const auto start = std::chrono::steady_clock::now();
    ExpectRefusedAndUntouched(set, kTooLarge);
    // The time is printed for the reader and not judged.
    std::fprintf(stderr, "%d ramps, a %zu KB set: %.2f s\n", kRamps, set.size() >> 10,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

TEST_F(HostileSets, StretchedClipsCostNoMoreOnOneTrackThanOnTracksOfTheirOwn)
{
    // As many as the import's budget admits, each bending with the tempo some hundreds of times.
    constexpr int kClips = 300;
    constexpr double kClipBeats = 64;
    // The tempo has to go on bending to the end of the last clip, at beat 299 + 64 = 363. (300 +
    // 64) / 24 + 1 is 16 ramps, which reach to beat 384.
    const std::string tempo = RampingTempo(120, 150, 24, (kClips + 64) / 24 + 1);
    std::string clips;
    std::string tracks;
    for (int i = 0; i < kClips; ++i) {
        // Clips start one beat apart and last 64 beats, so on the shared track dozens of them
        // overlap at a time, whereas in the other set each has a track to itself.
        std::string clip = AudioClipText(i, i + kClipBeats);
        // Swaps the whole Loop element for a loop of 16 beats, which a clip of 64 beats plays four
        // times. The 7 is the length of the closing tag, so that the tag goes as well.
        clip.replace(clip.find("<Loop>"), clip.find("</Loop>") + 7 - clip.find("<Loop>"),
                     LoopText(0, 16, true));
        clips += clip;
        tracks += TrackText("AudioTrack", i + 1, fmt::format("{}", i), -1, SequencerText(clip, ""));
    }
    // Where the fallback is looked for first: each item's take plays a section of it.
    WriteWavFile(Utf8FromPath(WriteResourceFile("Empty.wav", "")), 1, 100, 1600,
                 [](int, int) { return 0.0; });
    const std::string oneTrack =
        LiveSetText(12, TrackText("AudioTrack", 1, "All", -1, SequencerText(clips, "")), tempo);
    const std::string ownTracks = LiveSetText(12, tracks, tempo);

    double seconds[2]{};
    std::size_t markers[2]{};
    std::uint64_t calls[2]{};
    // Index 0 holds the figures for clips on tracks of their own, index 1 those for the shared
    // track.
    for (const bool isOneTrack : {false, true}) {
        const std::string& set = isOneTrack ? oneTrack : ownTracks;
        seconds[isOneTrack] = LeastSeconds([&] {
            // The host's counter runs on through the whole test, so the calls of one import are a
            // difference.
            const std::uint64_t before = host.calls.Count();
            ASSERT_EQ(ImportAndTick(set), OpenResult::Opened);
            calls[isOneTrack] = host.calls.Count() - before;
            ASSERT_EQ(project().Items().size(), std::size_t{kClips});
            // LeastSeconds runs this body twice, and without the reset the second pass would
            // double the sum.
            markers[isOneTrack] = 0;
            for (const Item* item : project().Items()) {
                ASSERT_TRUE(item->ActiveTake()->source->section.has_value());
                markers[isOneTrack] += item->ActiveTake()->stretchMarkers.size();
            }
        });
    }
    std::fprintf(stderr,
                 "%d clips with %zu stretch markers: %.2f s and %llu host calls on their own "
                 "tracks, %.2f s and %llu on one\n",
                 kClips, markers[0], seconds[0], static_cast<unsigned long long>(calls[0]),
                 seconds[1], static_cast<unsigned long long>(calls[1]));
    // Equal counts show that both sets asked for the same stretching, without which the times
    // could not be compared.
    EXPECT_EQ(markers[0], markers[1]);
    // The time of a host's calls is the host's, and its own may grow with a track's items; what the
    // extension asks of it must not.
    EXPECT_LE(calls[1], calls[0]);
    // More markers than clips means that the clips really do bend with the tempo. Otherwise the
    // comparison would hold for clips that cost next to nothing.
    EXPECT_GT(markers[1], std::size_t{kClips});
    // The same work reads up to a third apart from run to run under Wine.
    EXPECT_LE(seconds[1], 1.5 * seconds[0]);
}

/// A fader or knob of Live's mixer, at a value and automated by events of values.
std::string MixerParam(std::string_view name, std::string_view manual, int target)
{
    return fmt::format(R"(<{0}><Manual Value="{1}"/><AutomationTarget Id="{2}"/></{0}>)", name,
                       manual, target);
}

std::string EnvelopeOf(int target, std::string_view values)
{
    std::string events;
    int beat = 0;
    // The values are separated by blanks and placed one beat apart from beat 0, so "1e308 -1e308
    // 1" gives events at beats 0, 1 and 2.
    for (const std::string_view value : orvik::SplitText(values, ' '))
        events += fmt::format(R"(<FloatEvent Time="{}" Value="{}"/>)", beat++, value);
    return fmt::format(R"(<AutomationEnvelope><EnvelopeTarget><PointeeId Value="{}"/>
</EnvelopeTarget><Automation><Events>{}</Events></Automation></AutomationEnvelope>)",
                       target, events);
}

// Automation finds its parameter by target id, so the ids must not repeat within a set. Each track
// takes three from its own id: track 3 has 30 for volume, 31 for pan and 32 for its send. Values
// and events alike go to the edge of what a double can hold.
std::string LoudTrack(std::string_view element, int id, int groupId, std::string_view content)
{
    constexpr std::string_view kHuge = "1e308";
    return fmt::format(R"(<{0} Id="{1}"><Name><EffectiveName Value="Track {1}"/></Name>
<TrackGroupId Value="{2}"/><AutomationEnvelopes><Envelopes>{3}{4}{5}</Envelopes>
</AutomationEnvelopes><DeviceChain><Mixer>{6}{7}<Sends><TrackSendHolder Id="0"><Send>
<Manual Value="{8}"/><AutomationTarget Id="{9}"/></Send></TrackSendHolder></Sends></Mixer>{10}
</DeviceChain></{0}>)",
                       element, id, groupId, EnvelopeOf(id * 10, "1e308 -1e308 1"),
                       EnvelopeOf(id * 10 + 1, "1e308 -1e308 0"),
                       EnvelopeOf(id * 10 + 2, "1e308 -1e308 1"),
                       MixerParam("Volume", kHuge, id * 10),
                       MixerParam("Pan", "-1e308", id * 10 + 1), kHuge, id * 10 + 2, content);
}

TEST_F(HostileSets, HoldEveryLevelToWhatLiveAllows)
{
    const std::string clip = AudioClipText(0, 4, "", R"(<PitchCoarse Value="1e12"/>
<PitchFine Value="-1e12"/><Fades><FadeInCurveSlope Value="-1e12"/>
<FadeOutCurveSlope Value="1e308"/></Fades>)");
    std::string tracks;
    constexpr int kGroups = 20;
    // Each group lies inside the one before it: group 1 has the parent -1, which is none, group 2
    // has 1, and so on to 20. The audio track is then put into the innermost group, below 20
    // levels of huge volume.
    for (int id = 1; id <= kGroups; ++id)
        tracks += LoudTrack("GroupTrack", id, id - 1 > 0 ? id - 1 : -1, "");
    tracks += LoudTrack("AudioTrack", kGroups + 1, kGroups, SequencerText(clip, ""));
    tracks += TrackText("ReturnTrack", 99, "Return");
    std::string set = LiveSetText(12, tracks, SteadyTempo(120));
    // The clip's own gain.
    set.replace(set.find(R"(<SampleVolume Value="1"/>)"), 25, R"(<SampleVolume Value="1e308"/>)");
    ASSERT_EQ(ImportAndTick(set), OpenResult::Opened);

    constexpr double kFaderTop = 1.9952623149688795;
    // Levels that were converted on the way may miss the limit by their last digits, so the bounds
    // get a little slack.
    constexpr double kRounding = 1e-9;
    // The 20 groups, the audio track and the return track.
    ASSERT_EQ(project().TrackCount(), kGroups + 2);
    for (const auto& track : project().Tracks()) {
        SCOPED_TRACE(track->name);
        EXPECT_LE(track->volume, kFaderTop + kRounding);
        EXPECT_GE(track->pan, -1.0);
        for (const auto& [keyword, highest] :
             {std::pair{"<VOLENV2", kFaderTop}, std::pair{"<PANENV2", 1.0}}) {
            const Envelope* envelope = FindEnvelope(track->envelopes, keyword);
            // The return track is built without automation, so it has no envelope to check. Its
            // plain volume and pan have been checked above like the others.
            if (track->name == "Return")
                continue;
            ASSERT_NE(envelope, nullptr) << keyword;
            for (const EnvelopePoint& point : envelope->points) {
                EXPECT_LE(point.value, highest + kRounding) << keyword;
                // Pan may go down to -1 but a volume no lower than 0. The keyword is a C string in
                // this loop, and the string_view makes the comparison go by its text and not by
                // its address.
                EXPECT_GE(point.value, keyword == std::string_view{"<PANENV2"} ? -1.0 : 0.0);
            }
        }
        for (const auto& send : track->sends) {
            EXPECT_LE(send->volume, kFaderTop + kRounding);
            const Envelope* envelope = send->EnvelopeFor("<VOLENV");
            ASSERT_NE(envelope, nullptr);
            for (const EnvelopePoint& point : envelope->points)
                EXPECT_LE(point.value, kFaderTop + kRounding);
        }
    }
    // Counted from 0, the track after the 20 groups is the audio track. The set has one return
    // track, so there is one send.
    EXPECT_EQ(project().TrackAt(kGroups)->sends.size(), 1U);

    ASSERT_EQ(project().Items().size(), 1U);
    const Item& item = *project().Items()[0];
    EXPECT_DOUBLE_EQ(item.volume, 15.848931924611133); // +24 dB
    // The two pitches are held separately: 1e12 semitones become 48, and -1e12 cents become -50,
    // which is half a semitone down. The take ends at 47.5.
    EXPECT_DOUBLE_EQ(item.ActiveTake()->pitch, 48.0 - 0.5);
    // The slope of the fade-in is hugely negative and that of the fade-out hugely positive, yet
    // both curvatures come out as 1: the sign is turned for the fade-in and kept for the fade-out.
    EXPECT_DOUBLE_EQ(item.fadeInCurvature, 1.0);
    EXPECT_DOUBLE_EQ(item.fadeOutCurvature, 1.0);
}

TEST_F(HostileSets, MakeEveryNameOneLineOfWellFormedText)
{
    // Line breaks as the parser gives them, a control character, a byte that is no character and
    // an encoded surrogate.
    const std::string hostile = "x&#10;INJECT&#13;&#10;&gt;\x01\xFF\xED\xA0\x80";
    // Breaks and the control character become one blank each, hence two blanks after INJECT and
    // one after the angle bracket. Each bad byte gets a replacement character of its own: one for
    // FF and three for the surrogate's ED A0 80.
    const std::string clean = "x INJECT  > \uFFFD\uFFFD\uFFFD\uFFFD";
    // Puts the hostile name into a rack, its branch and a plug-in that is not installed. The last
    // device has a bad byte in the name of its very element, which is the name that ends up in the
    // report of unsupported devices.
    const std::string devices = fmt::format(
        R"(<Devices><AudioEffectGroupDevice><UserName Value="{0}"/><Branches>
<AudioEffectBranch><Name><EffectiveName Value="{0}"/></Name><DeviceChain>
<AudioToAudioDeviceChain><Devices/></AudioToAudioDeviceChain></DeviceChain></AudioEffectBranch>
</Branches></AudioEffectGroupDevice><PluginDevice><PluginDesc><VstPluginInfo>
<PlugName Value="{0}"/><Path Value=""/></VstPluginInfo></PluginDesc></PluginDevice>)"
        "<Sat\xFFurator/></Devices>",
        hostile);
    const std::string clip = AudioClipText(0, 4);
    std::string set = LiveSetText(
        12,
        TrackText("AudioTrack", 1, hostile, -1,
                  "<DeviceChain>" + devices + "</DeviceChain>" + SequencerText(clip, "")),
        SteadyTempo(120));
    set.replace(set.find(R"(<Name Value="Loop"/>)"), 20,
                fmt::format(R"(<Name Value="{}"/>)", hostile));
    host.version = "7.42/x64"; // which finds a helper script as soon as it is written
    host.console.clear();
    ASSERT_EQ(ImportAndTick(set), OpenResult::Opened);

    const Track& track = *project().TrackAt(0);
    EXPECT_EQ(track.name, clean);
    ASSERT_EQ(project().Items().size(), 1U);
    EXPECT_EQ(project().Items()[0]->ActiveTake()->name, clean);
    ASSERT_EQ(track.effects.Count(), 3);
    const Effect& rack = *track.effects.At(0);
    EXPECT_EQ(rack.ShownName(), clean);
    // The branch of the rack becomes an effect inside the rack and shows the branch's name.
    EXPECT_EQ(rack.contents->At(0)->ShownName(), clean);
    EXPECT_EQ(track.effects.At(1)->ShownName(), clean);
    EXPECT_EQ(track.effects.At(2)->ShownName(), "Sat\uFFFDurator");
    EXPECT_THAT(host.console, HasSubstr("\nSat\uFFFDurator\n"));
    // With a break on either side, the cleaned name takes up exactly one line of the report.
    EXPECT_THAT(host.console, HasSubstr("\n" + clean + "\n"));
    EXPECT_THAT(host.console, testing::Not(HasSubstr("INJECT\n")));
}

TEST_F(HostileSets, ReplaceBytesThatAreNoTextAndFindNothingByThem)
{
    const std::string broken = "Kick \xFF\xFE";
    const std::string shown = "Kick \uFFFD\uFFFD";
    // What the set's names would find if their bad bytes were replaced, and load in place of the
    // plug-ins that the set means.
    InstalledEffects().push_back({"VST: " + shown, shown + ".dll", {}});
    // The same broken text is offered in the three ways by which a device can be looked up: by the
    // plug-in's name, by the file name in its path, and by the device id.
    const std::string plugins = fmt::format(
        R"(<Devices><PluginDevice><PluginDesc><VstPluginInfo><PlugName Value="{0}"/>
<Path Value=""/></VstPluginInfo></PluginDesc></PluginDevice><PluginDevice><PluginDesc>
<VstPluginInfo><PlugName Value=""/><Path Value="C:\VST\{0}.dll"/></VstPluginInfo></PluginDesc>
</PluginDevice><PluginDevice><SourceContext><Value><BranchSourceContext>
<BranchDeviceId Value="device:vst:audiofx:{0}"/></BranchSourceContext></Value></SourceContext>
</PluginDevice></Devices>)",
        broken);
    std::string audioClip = AudioClipText(0, 4);
    // The first "Loop" in the clip's text is the value of its name. The check of the take's name
    // below depends on that.
    audioClip.replace(audioClip.find("Loop"), 4, broken + " audio");
    std::string midiClip = MidiClipText(0, 4, LoopText(0, 4, false), KeyTrackText(60, NoteText(0)));
    // The quote in the search text picks the end of the name's value and passes over the MidiClip
    // tag. Just the four letters are replaced, so the quote remains to close the attribute.
    midiClip.replace(midiClip.find("Clip\""), 4, broken + " MIDI");
    const std::string locators = fmt::format(R"(<Locators><Locators><Locator>
<Name Value="{} locator"/><Time Value="4"/></Locator></Locators></Locators>)",
                                             broken);
    const std::string set = LiveSetText(
        12,
        TrackText("AudioTrack", 1, broken + " audio", -1,
                  "<DeviceChain>" + plugins + "</DeviceChain>" + SequencerText(audioClip, "")) +
            TrackText("MidiTrack", 2, broken + " MIDI", -1, SequencerText("", midiClip)),
        SteadyTempo(120) + locators);
    WriteResourceFile("Empty.wav", "");
    host.version = "7.42/x64"; // which finds a helper script as soon as it is written
    host.console.clear();
    ASSERT_EQ(ImportAndTick(set), OpenResult::Opened);

    ASSERT_EQ(project().TrackCount(), 2);
    ASSERT_EQ(project().Items().size(), 2U);
    ASSERT_EQ(project().markers.size(), 1U);
    const EffectChain& effects = project().TrackAt(0)->effects;
    ASSERT_EQ(effects.Count(), 3);
    const std::pair<std::string, std::string> texts[] = {
        {project().TrackAt(0)->name, shown + " audio"},
        {project().TrackAt(1)->name, shown + " MIDI"},
        {project().Items()[0]->ActiveTake()->name, shown + " audio"},
        {project().Items()[1]->ActiveTake()->name, shown + " MIDI"},
        {project().markers[0].name, shown + " locator"},
        {effects.At(0)->ShownName(), shown},
        {effects.At(1)->ShownName(), shown + ".dll"},
        {effects.At(2)->ShownName(), "device:vst:audiofx:" + shown},
    };
    for (const auto& [text, expected] : texts)
        EXPECT_EQ(text, expected);
    for (int i = 0; i < effects.Count(); ++i) {
        // The list of installed effects holds a plug-in under exactly the cleaned name. Getting
        // the bypassed placeholder instead shows that cleaned text is for display and never takes
        // part in the lookup.
        EXPECT_EQ(effects.At(i)->name, "JS: Blank Fx") << i;
        EXPECT_TRUE(effects.At(i)->bypassed) << i;
    }
    EXPECT_THAT(host.console,
                HasSubstr(fmt::format("\n{0}\n{0}.dll\ndevice:vst:audiofx:{0}\n", shown)));
    // A bad name costs the clip nothing else: its note is still there.
    EXPECT_THAT(project().Items()[1]->ActiveTake()->Midi()->notes, testing::SizeIs(1));
}

/// The work of planning a set, spent as it is done, against what the project gets.
class ImportBudget : public HostTest {
protected:
    /// The work that planning the set takes, which must lie within the import's budget.
    static std::size_t WorkOf(const std::string& set)
    {
        orvik::live::ImportState state{set, "Set.als", {}};
        orvik::live::WorkBudget budget{orvik::live::kImportBudget};
        EXPECT_TRUE(orvik::live::PlanWithinBudget(state, budget));
        // The budget counts down as planning goes on, so the work is what has gone from it.
        return orvik::live::kImportBudget - budget.Left();
    }
};

TEST_F(ImportBudget, SpendsAtLeastWhatTheProjectGetsAndAdmitsASetWithinItsWorkExactly)
{
    WriteResourceFile("Empty.wav", "");
    std::string clips;
    // The clips cover beats 0 to 4, 5 to 9 and 10 to 14, all under the six ramps of 3 beats each,
    // which reach to beat 18.
    for (int i = 0; i < 3; ++i)
        clips += AudioClipText(i * 5, i * 5 + 4);
    // The second clip starts and ends at beat 4. It has no length and becomes no item, so 3 audio
    // clips and 1 MIDI clip make the 4 items expected below.
    const std::string midi = MidiClipText(0, 4, LoopText(0, 4, false), "") +
                             MidiClipText(4, 4, LoopText(0, 4, false), "");
    const std::string set =
        LiveSetText(12,
                    TrackText("AudioTrack", 1, "Audio", -1, SequencerText(clips, "")) +
                        TrackText("MidiTrack", 2, "Midi", -1, SequencerText("", midi)),
                    RampingTempo(100, 140, 3, 6));

    StateContext context;
    const std::filesystem::path file = WriteResourceFile("Set.als", set);
    ASSERT_EQ(orvik::live::PrepareImportHook({})->load(orvik::PathToUtf8(file).c_str(), &context),
              orvik::live::kLoaded);
    const auto tempoMarkers = static_cast<std::size_t>(project().tempo.MarkerCount());
    std::size_t stretchMarkers = 0;
    ASSERT_EQ(project().Items().size(), 4U);
    for (const Item* item : project().Items())
        stretchMarkers += item->ActiveTake()->stretchMarkers.size();
    // With no stretch markers the lower bound further down would say nothing about their cost.
    ASSERT_GT(stretchMarkers, 0U);
    orvik::live::RunDeferredImportSteps();

    // Cutting the ramps costs more than the markers that it writes.
    orvik::live::WorkBudget tempoWork{orvik::live::kImportBudget};
    orvik::live::LiveSet parsed{set};
    ASSERT_TRUE(orvik::live::PlanTempoMap(parsed, tempoWork));
    const std::size_t tempoUnits = orvik::live::kImportBudget - tempoWork.Left();
    EXPECT_GT(tempoUnits, tempoMarkers);
    // Each thing that the project gets is work, and so is each place of a take judged.
    const std::size_t work = WorkOf(set);
    EXPECT_GT(work, tempoUnits + 4 * orvik::live::kItemWork + stretchMarkers);
    // The budget may be used up to the last unit: exactly the work needed is enough, and one unit
    // less is refused. Each try plans from a fresh state.
    for (const std::size_t units : {work, work - 1}) {
        orvik::live::ImportState state{set, orvik::PathToUtf8(file), {}};
        EXPECT_EQ(orvik::live::PlanWithinBudget(state, units), units == work) << units;
    }
}

TEST_F(ImportBudget, SpendsOnALoopWhoseMarkersKeepTheSlopeWhatAStraightLoopCosts)
{
    // 300,000 passes of a loop whose inner marker keeps the slope but for its last digits.
    const std::string marked = LoopedClipsSet(1, 300'000, false);
    std::string straight = marked;
    // 0.28 / 0.7 is 0.4 seconds per beat, but neither number is exact in binary, so the slopes on
    // the two sides of this marker can differ in their last digits. Taken for a real bend, that
    // would add work for each of the 300,000 passes.
    constexpr std::string_view kInner = R"(<WarpMarker BeatTime="0.7" SecTime="0.28"/>)";
    // If the marker were not in the text, find would return npos, and erasing from there would
    // throw.
    ASSERT_NE(straight.find(kInner), std::string::npos);
    straight.erase(straight.find(kInner), kInner.size());
    EXPECT_EQ(WorkOf(marked), WorkOf(straight));
}

TEST_F(ImportBudget, RefusesASetTheMomentItsWorkIsSpentEvenInsideAClip)
{
    // One clip of 50,000 passes of a bent loop, which bends more often than a take can follow.
    const std::string set = LoopedClipsSet(1, 50'000, true);
    const std::size_t work = WorkOf(set);
    const double planned = LeastSeconds([&] { WorkOf(set); });
    const double refused = LeastSeconds([&] {
        // A fiftieth of the work is allowed. Were the budget checked between clips and not inside
        // them, this single clip would be planned to its end first, and refusing it would take as
        // long as planning it.
        orvik::live::ImportState state{set, "Set.als", {}};
        EXPECT_FALSE(orvik::live::PlanWithinBudget(state, work / 50));
    });
    std::fprintf(stderr, "a clip of %zu units of work: planned in %.4f s, refused in %.4f s\n",
                 work, planned, refused);
    EXPECT_LT(refused, planned / 5);
}

/// Sets of a few megabytes that unpack or parse to far more, and the largest real set.
class HostileSetMemory : public HostTest {
protected:
    // The setting is global to the parser, so it is made before anything is parsed and put back by
    // the destructor. A block has to be freed by the partner of the function that allocated it.
    HostileSetMemory() { pugi::set_memory_management_functions(CountedAllocate, CountedFree); }
    ~HostileSetMemory() override { pugi::set_memory_management_functions(std::malloc, std::free); }

    /// The hook's result, and the most memory that the import and its deferred steps held.
    std::pair<int, double> ImportMeasured(const std::filesystem::path& file)
    {
        // Each import replaces the project, as opening a set does.
        StateContext context;
        GiveWayOnFirstLine(host, context);
        // Begins after the project and its context are set up, and covers both the load and the
        // deferred steps.
        const MemoryPeak peak;
        const int result =
            orvik::live::PrepareImportHook({})->load(orvik::PathToUtf8(file).c_str(), &context);
        orvik::live::RunDeferredImportSteps();
        return {result, static_cast<double>(peak.Bytes()) / (1 << 20)};
    }
};

std::string TinyElementsFile(int elements)
{
    constexpr int kPerMember = 1 << 18;
    std::string member;
    for (int i = 0; i < kPerMember; ++i)
        member += "<a/>";
    // Gzip lets members follow one another and unpack as a single text, so the head, the repeated
    // middle and the tail make one document. A member holds 262,144 elements, and the division
    // rounds down: 49,900,000 asked for gives 190 members, or 49,807,360 elements.
    return Gzip(R"(<Ableton MinorVersion="12.0_1"><LiveSet>)") +
           RepeatedGzip(member, elements / kPerMember) + Gzip("</LiveSet></Ableton>");
}

/// Incompressible bytes, whose stated size is a lie.
std::string LyingSizeFile(std::size_t bytes, std::uint32_t statedSize)
{
    // A fixed seed gives the same bytes in each run.
    std::mt19937 random{5};
    std::string noise(bytes, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    std::string packed = Gzip(noise);
    // A gzip file ends with its unpacked size in four bytes, the lowest first. Shifting by 0, 8,
    // 16 and 24 bits writes them in that order, so 1 << 30 becomes 0, 0, 0, 64.
    for (int i = 0; i < 4; ++i)
        packed[packed.size() - 4 + i] = static_cast<char>(statedSize >> 8 * i);
    return packed;
}

TEST_F(HostileSetMemory, StaysFarBelowWhatAHostCanSpare)
{
    constexpr double kMostMegabytes = 1536;
    struct Case {
        const char* name;
        std::string file;
        /// Nothing where a set may be refused or loaded, as long as it stays within bounds.
        std::optional<int> result;
    };
    const auto ramps = [](int count) {
        return Gzip(LiveSetText(12, "", RampingTempo(1, 960, 20, count)));
    };
    // The blanks unpack to 34 x 64 MiB = 2,176 MiB, so a reader that held them all would break the
    // bound by that alone. The last file has about 5 MB of noise and claims 1 GiB, so memory set
    // aside on the strength of the claim would show in the peak.
    const Case cases[] = {
        {"100,000 ramps", ramps(100'000), std::nullopt},
        {"a million ramps", ramps(1'000'000), orvik::live::kNotLoaded},
        {"tiny elements", TinyElementsFile(49'900'000), orvik::live::kNotLoaded},
        {"blanks", RepeatedGzip(std::string(std::size_t{64} << 20, ' '), 34),
         orvik::live::kNotLoaded},
        {"lying size", LyingSizeFile(std::size_t{5400} << 10, 1U << 30), orvik::live::kNotLoaded},
    };
    for (const auto& [name, file, result] : cases) {
        SCOPED_TRACE(name);
        const auto start = std::chrono::steady_clock::now();
        // The file is written before the measuring starts.
        const auto [loaded, megabytes] = ImportMeasured(WriteResourceFile("Set.als", file));
        std::fprintf(
            stderr, "%s: %.1f MB file, %s, peak %.0f MB, %.2f s\n", name,
            static_cast<double>(file.size()) / (1 << 20),
            loaded == orvik::live::kLoaded ? "loaded" : "refused", megabytes,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (result) {
            EXPECT_EQ(loaded, *result);
        }
        EXPECT_LT(megabytes, kMostMegabytes);
    }

    // This comes after the built sets, so a machine that lacks the file has still checked all of
    // those before the test is marked as skipped.
    const std::filesystem::path huge = ReferencePath("corpus/als/live12-huge.als");
    if (!std::filesystem::exists(huge))
        GTEST_SKIP() << "no real sets on this machine";
    const auto [loaded, megabytes] = ImportMeasured(huge);
    std::fprintf(stderr, "live12-huge: peak %.0f MB\n", megabytes);
    EXPECT_EQ(loaded, orvik::live::kLoaded);
    EXPECT_GT(project().TrackCount(), 0);
}

TEST_F(HostileSetMemory, PlanALoopOfThousandsOfPassesUnderABendingTempoInBoundedTimeAndMemory)
{
    constexpr int kPasses = 4096;
    // The clip lasts 4,096 beats over a loop of one beat. The warp markers bend each pass in its
    // middle: 0.2 s for the first half beat, which is 0.4 s per beat, then 0.3 s for the second,
    // which is 0.6.
    const std::string clip = fmt::format(
        R"(<AudioClip><Name Value="Loop"/><CurrentStart Value="0"/><CurrentEnd Value="{}"/>{}
<IsWarped Value="true"/><WarpMarkers><WarpMarker BeatTime="0" SecTime="0"/>
<WarpMarker BeatTime="0.5" SecTime="0.2"/><WarpMarker BeatTime="1" SecTime="0.5"/></WarpMarkers>
</AudioClip>)",
        kPasses, LoopText(0, 1, true));
    const std::vector<LiveTempo::Point> bending = Swings(120, 150, 1, kPasses);
    for (const int clips : {1, 8}) {
        std::string tracks;
        for (int track = 1; track <= clips; ++track)
            tracks += TrackText("AudioTrack", track, "Loop", -1, SequencerText(clip, ""));
        const std::string set = LiveSetText(12, tracks, TempoThrough(bending));
        const auto start = std::chrono::steady_clock::now();
        const auto [loaded, megabytes] = ImportMeasured(WriteResourceFile("Set.als", set));
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "%d clips of %d passes, a %zu KB set: peak %.0f MB, %.2f s\n", clips,
                     kPasses, set.size() >> 10, megabytes, seconds);
        // Such a set is costly but legitimate and must be loaded. Refusing it would keep the
        // bounds below and still be wrong.
        EXPECT_EQ(loaded, orvik::live::kLoaded);
        EXPECT_LT(megabytes, 1536);
        // A limit in real seconds, five for each clip, so eight clips may take 40. The memory
        // limit stays the same for one clip and for eight.
        EXPECT_LT(seconds, 5 * clips);
    }
}

} // namespace
} // namespace standin
