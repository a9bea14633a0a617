#include "model/project/source.h"
#include "tests/live_import/set_texts.h"
#include "tests/support/dll_test.h"

namespace standin {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// What a stranger's file may hold. None of it may bring the host down.
class HostileSets : public DllTest {
protected:
    void SetUp() override
    {
        StartExtension();
        AddTrack(project(), "Mine");
    }

    /// Imports the bytes, then lets the deferred steps run.
    OpenResult ImportAndTick(std::string_view bytes)
    {
        const OpenResult result = OpenProject(host, WriteResourceFile("Set.als", bytes));
        Tick();
        return result;
    }

    void ExpectRefusedAndUntouched(std::string_view bytes)
    {
        host.console.clear();
        EXPECT_EQ(ImportAndTick(bytes), OpenResult::Refused);
        EXPECT_EQ(host.console, "ParserNot loaded\n");
        ASSERT_EQ(project().TrackCount(), 1);
        EXPECT_EQ(project().TrackAt(0)->name, "Mine");
    }
};

TEST_F(HostileSets, RefuseWhatCannotBeReadAndLeaveTheProjectAlone)
{
    const std::string good = LiveSetText(12, TrackText("AudioTrack", 1, "Theirs"));
    const std::string packed = Gzip(good);
    const std::string bomb = RepeatedGzip(std::string(std::size_t{64} << 20, ' '), 17);
    const std::string notXml = "<Ableton><LiveSet>";
    const std::string empty = Gzip("");
    const std::string noSet = R"(<Ableton MinorVersion="12.0_1"><Tracks/></Ableton>)";

    for (const std::string_view bytes : {std::string_view{packed}.substr(0, packed.size() / 2),
                                         std::string_view{bomb}, std::string_view{notXml}}) {
        SCOPED_TRACE(bytes.size());
        ExpectRefusedAndUntouched(bytes);
    }

    host.console.clear();
    EXPECT_EQ(OpenProject(host, WriteResourceFile("Set.als", "").parent_path() / "Missing.als"),
              OpenResult::Refused);
    EXPECT_EQ(host.console, "");

    EXPECT_EQ(ImportAndTick(noSet), OpenResult::Refused);
    EXPECT_EQ(host.console, "\nError: <Ableton><LiveSet> not found in XML.\n");
    EXPECT_EQ(project().TrackAt(0)->name, "Mine");
}

TEST_F(HostileSets, ABrokenSetAfterAGoodOneDropsTheGoodOnesDeferredSteps)
{
    const std::string locator = R"(<Locators><Locators><Locator><Time Value="4"/></Locator>
</Locators></Locators>)";
    const std::string good =
        LiveSetText(12, TrackText("AudioTrack", 1, "Theirs"), SteadyTempo(120) + locator);
    ASSERT_EQ(OpenProject(host, WriteResourceFile("Good.als", Gzip(good))), OpenResult::Opened);

    EXPECT_EQ(ImportAndTick("<Ableton><Live"), OpenResult::Refused);
    EXPECT_EQ(project().TrackAt(0)->name, "Theirs");
    EXPECT_THAT(project().markers, IsEmpty());
}

TEST_F(HostileSets, ReadNumbersThatAreNoNumbersAsMissing)
{
    const std::string tempo = MainTrackText(R"(<FloatEvent Time="nan" Value="nan"/>
<FloatEvent Time="inf" Value="1e400"/><FloatEvent Time="4" Value="-inf"/>
<FloatEvent Time="8" Value="1e300"/>)",
                                            R"(<EnumEvent Time="-63072000" Value="201"/>
<EnumEvent Time="2" Value="9999"/><EnumEvent Time="3" Value="-5"/>)");
    const std::string notes = KeyTrackText(60, R"(<MidiNoteEvent Time="nan" Duration="1"
Velocity="100"/><MidiNoteEvent Time="1" Duration="inf" Velocity="1e99"/>)") +
                              KeyTrackText(999, NoteText(1)) + KeyTrackText(-1, NoteText(1));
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
    EXPECT_EQ(midi.notes[0].start, 0);
    EXPECT_EQ(midi.notes[1].start, 960);
    EXPECT_EQ(midi.notes[1].end, 961);
    EXPECT_EQ(midi.notes[1].velocity, 127);
}

TEST_F(HostileSets, AFirstSignatureOutsideTheTableLeavesTheTempoAlone)
{
    const std::string tempo = MainTrackText(R"(<FloatEvent Time="-63072000" Value="90"/>)",
                                            R"(<EnumEvent Time="-63072000" Value="9999"/>)");
    ASSERT_EQ(ImportAndTick(LiveSetText(12, TrackText("AudioTrack", 1, "Theirs"), tempo)),
              OpenResult::Opened);
    EXPECT_EQ(project().tempo.MarkerCount(), 0);
}

/// A track that plays one sample, named as the set's version names it.
std::string SampleTrack(std::string_view fileRef)
{
    return TrackText("AudioTrack", 1, "Theirs", -1,
                     SequencerText(AudioClipText(0, 4, fileRef), ""));
}

TEST_F(HostileSets, SurviveHugeTextsDeepNestingAndBadHex)
{
    const std::string megabyte(std::size_t{1} << 20, '7');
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
            if (take.Midi())
                EXPECT_EQ(take.Midi()->controllers.size(), 1U);
            else
                EXPECT_THAT(take.source ? take.source->file : "", HasSubstr("Empty.wav"));
        }
    }
}

} // namespace
} // namespace standin
