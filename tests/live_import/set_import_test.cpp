#include "model/project/source.h"
#include "tests/live_import/set_texts.h"
#include "tests/support/dll_test.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SetImport : public DllTest {
protected:
    void SetUp() override { StartExtension(); }

    /// Imports the text as a set of that name, and leaves the deferred steps for the next tick.
    OpenResult Import(std::string_view text, std::string_view name = "Set.als")
    {
        return OpenProject(host, WriteResourceFile(name, text));
    }

    Track& TrackNamed(std::string_view name)
    {
        for (const auto& track : project().Tracks()) {
            if (track->name == name)
                return *track;
        }
        throw std::runtime_error{fmt::format("no track {}", name)};
    }

    std::vector<std::string> TrackNames()
    {
        std::vector<std::string> names;
        for (const auto& track : project().Tracks())
            names.push_back(track->name);
        return names;
    }
};

TEST_F(SetImport, PutsTheReturnsLastAndGroupMembersInFolders)
{
    const std::string tracks =
        TrackText("ReturnTrack", 1, "Return") + TrackText("AudioTrack", 2, "Audio") +
        TrackText("GroupTrack", 3, "Group") + TrackText("MidiTrack", 4, "Midi", 3) +
        TrackText("GroupTrack", 5, "Outer") + TrackText("GroupTrack", 6, "Middle", 5) +
        TrackText("GroupTrack", 7, "Inner", 6) + TrackText("AudioTrack", 8, "Deep", 7);
    ASSERT_EQ(Import(LiveSetText(12, tracks, SteadyTempo(120))), OpenResult::Opened);
    Tick();

    EXPECT_THAT(TrackNames(), ElementsAre("Audio", "Group", "Midi", "Outer", "Middle", "Inner",
                                          "Deep", "Return"));
    EXPECT_EQ(TrackNamed("Midi").Parent(), &TrackNamed("Group"));
    EXPECT_EQ(TrackNamed("Deep").Parent(), &TrackNamed("Inner"));
    EXPECT_EQ(TrackNamed("Deep").Depth(), 3);
    EXPECT_EQ(TrackNamed("Return").Depth(), 0);
}

TEST_F(SetImport, NestsNoTrackUnderItselfALaterTrackOrATrackThatIsNoGroup)
{
    const std::string tracks =
        TrackText("AudioTrack", 1, "Self", 1) + TrackText("AudioTrack", 2, "Early", 4) +
        TrackText("AudioTrack", 3, "Plain") + TrackText("GroupTrack", 4, "Group") +
        TrackText("AudioTrack", 5, "UnderPlain", 3) +
        R"(<AudioTrack Id="6"><Name><EffectiveName Value="NoGroupId"/></Name></AudioTrack>)";
    ASSERT_EQ(Import(LiveSetText(12, tracks, SteadyTempo(120))), OpenResult::Opened);
    Tick();

    for (const auto& track : project().Tracks())
        EXPECT_EQ(track->Depth(), 0) << track->name;
}

TEST_F(SetImport, AddsLocatorsOnTheTickAfterTheLoad)
{
    const std::string locators = R"(<Locators><Locators>
<Locator Id="3"><Time Value="16"/><Name Value="Drop"/></Locator>
<Locator Id="not a number"><Time Value="nan"/></Locator>
</Locators></Locators>)";
    ASSERT_EQ(Import(LiveSetText(12, "", SteadyTempo(128) + locators)), OpenResult::Opened);
    EXPECT_THAT(project().markers, IsEmpty());

    Tick();
    ASSERT_EQ(project().markers.size(), 2U);
    EXPECT_EQ(project().markers[0].name, "Locator");
    EXPECT_EQ(project().markers[0].position, 0.0);
    EXPECT_EQ(project().markers[1].name, "Drop");
    EXPECT_EQ(project().markers[1].number, 3);
    EXPECT_DOUBLE_EQ(project().markers[1].position, 7.5);
}

TEST_F(SetImport, PlacesClipsThroughTheTempoMap)
{
    // The two events at beat 8 make a sudden change.
    const std::string tempo = MainTrackText(R"(<FloatEvent Time="-63072000" Value="120"/>
<FloatEvent Time="8" Value="120"/><FloatEvent Time="8" Value="60"/>)",
                                            kFourFour);
    const std::string clips =
        SequencerText(AudioClipText(16, 20), MidiClipText(16, 20, LoopText(0, 4, false), ""));
    ASSERT_EQ(Import(LiveSetText(12, TrackText("MidiTrack", 1, "Track", -1, clips), tempo)),
              OpenResult::Opened);
    Tick();

    const std::vector<Item*>& items = project().Items();
    ASSERT_EQ(items.size(), 2U);
    for (const Item* item : items) {
        EXPECT_NEAR(item->position, 12.0, 1e-9);
        EXPECT_NEAR(item->length, 4.0, 1e-9);
    }
    EXPECT_DOUBLE_EQ(project().tempo.BpmAt(13.0), 60.0);
}

TEST_F(SetImport, PlacesAClipInSixEightOnItsQuarterNote)
{
    const std::string sixEight = MainTrackText(R"(<FloatEvent Time="-63072000" Value="120"/>)",
                                               R"(<EnumEvent Time="-63072000" Value="302"/>)");
    const std::string clips = SequencerText("", MidiClipText(6, 9, LoopText(0, 3, false), ""));
    ASSERT_EQ(Import(LiveSetText(12, TrackText("MidiTrack", 1, "Track", -1, clips), sixEight)),
              OpenResult::Opened);

    ASSERT_EQ(project().Items().size(), 1U);
    EXPECT_DOUBLE_EQ(project().Items()[0]->position, 3.0);
    EXPECT_EQ(project().tempo.PositionAt(0.0).signature, (TimeSignature{6, 8}));
}

TEST_F(SetImport, TakesOnePassOfAMidiLoopFromItsStart)
{
    const std::string notes =
        KeyTrackText(60, NoteText(1) + NoteText(2) + NoteText(5.5)) + KeyTrackText(62, NoteText(6));
    const std::string clips = SequencerText("", MidiClipText(0, 16, LoopText(2, 6, true), notes));
    ASSERT_EQ(
        Import(LiveSetText(12, TrackText("MidiTrack", 1, "Track", -1, clips), SteadyTempo(120))),
        OpenResult::Opened);

    ASSERT_EQ(project().Items().size(), 1U);
    const Item& item = *project().Items()[0];
    const MidiSequence& midi = *item.ActiveTake()->Midi();
    EXPECT_TRUE(item.loopsSource);
    EXPECT_DOUBLE_EQ(item.length, 8.0);
    EXPECT_DOUBLE_EQ(midi.LengthInQuarters(), 4.0);
    ASSERT_EQ(midi.notes.size(), 2U);
    EXPECT_EQ(midi.notes[0].start, 0.0);
    EXPECT_EQ(midi.notes[0].pitch, 60);
    EXPECT_EQ(midi.notes[1].start, 3.5 * 960);
}

TEST_F(SetImport, GivesATrackItsFaderAndAllItsAutomation)
{
    std::string points;
    for (int i = 0; i < 1000; ++i)
        points += fmt::format(R"(<FloatEvent Time="{}" Value="{}"/>)", i, i % 2 ? 0.25 : 0.75);
    const std::string track = fmt::format(R"(<AudioTrack Id="1">
<Name><EffectiveName Value="Track"/></Name>
<AutomationEnvelopes><Envelopes><AutomationEnvelope>
<EnvelopeTarget><PointeeId Value="100"/></EnvelopeTarget><Automation><Events>{}</Events></Automation>
</AutomationEnvelope></Envelopes></AutomationEnvelopes>
<DeviceChain><Mixer>
<Volume><Manual Value="0.5"/><AutomationTarget Id="100"/></Volume>
<Pan><Manual Value="-0.25"/><AutomationTarget Id="101"/></Pan>
<Speaker><Manual Value="false"/></Speaker>
</Mixer></DeviceChain></AudioTrack>)",
                                          points);
    ASSERT_EQ(Import(LiveSetText(12, track, SteadyTempo(120))), OpenResult::Opened);

    const Track& imported = TrackNamed("Track");
    EXPECT_DOUBLE_EQ(imported.volume, 0.5);
    EXPECT_DOUBLE_EQ(imported.pan, -0.25);
    EXPECT_TRUE(imported.muted);
    const Envelope* volume = FindEnvelope(imported.envelopes, "<VOLENV2");
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->points.size(), 1000U);
    EXPECT_DOUBLE_EQ(volume->points[999].time, 999 * 0.5);
}

TEST_F(SetImport, KeepsAFaderThatIsNoNumberOutOfTheTracksState)
{
    const std::string track = TrackText("AudioTrack", 1, "Track", -1, R"(<Mixer>
<Volume><Manual Value="1&#10;&lt;FXCHAIN&#10;&lt;JS Volume&#10;&gt;&#10;&gt;"/></Volume>
<Pan><Manual Value="nan"/></Pan></Mixer>)");
    ASSERT_EQ(Import(LiveSetText(12, track, SteadyTempo(120))), OpenResult::Opened);
    Tick();

    const Track& imported = TrackNamed("Track");
    EXPECT_THAT(imported.effects.effects, IsEmpty());
    EXPECT_DOUBLE_EQ(imported.volume, 1.0);
    EXPECT_DOUBLE_EQ(imported.pan, 0.0);
}

std::string RoutedTrackText(int id, std::string_view name, int groupId, std::string_view input,
                            std::string_view output, std::string_view sends = "")
{
    return TrackText("AudioTrack", id, name, groupId,
                     fmt::format(R"(<AudioInputRouting><Target Value="{}"/></AudioInputRouting>
<AudioOutputRouting><Target Value="{}"/></AudioOutputRouting><Mixer><Sends>{}</Sends></Mixer>)",
                                 input, output, sends));
}

std::string SendText(int id, double level)
{
    return fmt::format(R"(<TrackSendHolder Id="{}"><Send><Manual Value="{}"/></Send>
</TrackSendHolder>)",
                       id, level);
}

TEST_F(SetImport, TurnsInputsFromTracksAndLevelsOfReturnsIntoSends)
{
    const std::string sends = SendText(5, 0.5) + SendText(0, 0.0) + SendText(4, 1.0);
    const std::string tracks =
        TrackText("GroupTrack", 1, "Group", -1, R"(<Mixer><Volume><Manual Value="0.5"/></Volume>
<Pan><Manual Value="0"/></Pan></Mixer>)") +
        RoutedTrackText(2, "Source", 1, "", "AudioOut/GroupTrack", sends) +
        RoutedTrackText(3, "Listener", -1, "AudioIn/Track.2/PostFxOut", "AudioOut/Main") +
        RoutedTrackText(4, "Self", -1, "AudioIn/Track.4/TrackOut", "") +
        RoutedTrackText(5, "FromNowhere", -1, "AudioIn/Track.99/PreFxOut", "") +
        RoutedTrackText(6, "FromMaster", -1, "AudioIn/Track.Master/PreFxOut", "") +
        TrackText("ReturnTrack", 7, "A") + TrackText("ReturnTrack", 8, "B") +
        TrackText("ReturnTrack", 9, "C");
    ASSERT_EQ(Import(LiveSetText(12, tracks, SteadyTempo(120))), OpenResult::Opened);

    const Track& source = TrackNamed("Source");
    ASSERT_EQ(source.sends.size(), 3U);
    EXPECT_EQ(source.sends[0]->destination, &TrackNamed("Listener"));
    EXPECT_EQ(source.sends[0]->mode, 3);
    // Live's holders name their returns by place; their ids are arbitrary.
    EXPECT_EQ(source.sends[1]->destination, &TrackNamed("A"));
    EXPECT_DOUBLE_EQ(source.sends[1]->volume, 0.25);
    EXPECT_EQ(source.sends[2]->destination, &TrackNamed("C"));
    EXPECT_DOUBLE_EQ(source.sends[2]->volume, 0.5);
    for (const std::string_view name : {"Self", "FromNowhere", "FromMaster"})
        EXPECT_THAT(TrackNamed(name).receives, IsEmpty()) << name;
}

/// A Live 10 set stores a Windows path as the hex of its UTF-16 text.
std::string HexOfUtf16(std::u16string_view text)
{
    std::string hex;
    for (const char16_t unit : text)
        hex += fmt::format("{:02X}{:02X}", unit & 0xFF, unit >> 8);
    return hex + "0000";
}

TEST_F(SetImport, FindsASampleInTheSetsOwnFolder)
{
    const std::filesystem::path sample =
        WriteResourceFile("Sång/Samples/Imported/å.wav", "not really audio");
    struct Case {
        int version;
        std::string fileRef;
    };
    const Case cases[] = {
        {11, R"(<Path Value="D:\Other\Samples\Imported\å.wav"/>)"},
        {10,
         fmt::format("<Data>\n{}\n</Data>", HexOfUtf16(u"D:\\Other\\Samples\\Imported\\å.wav"))},
    };
    for (const auto& [version, fileRef] : cases) {
        SCOPED_TRACE(version);
        const std::string clips = SequencerText(AudioClipText(0, 4, fileRef), "");
        const std::string set =
            LiveSetText(version, TrackText("AudioTrack", 1, "Track", -1, clips));
        ASSERT_EQ(Import(set, "Sång/Song.als"), OpenResult::Opened);

        ASSERT_EQ(project().Items().size(), 1U);
        const Source* source = project().Items()[0]->ActiveTake()->source.get();
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::u8path(source->file), sample))
            << source->file;
    }
}

} // namespace
} // namespace standin
