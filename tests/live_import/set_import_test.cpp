/*
 * Writes small sets as XML text, opens them through the host, and checks the tracks, items,
 * envelopes, sends and markers that come of them. Import stores the text as a file and opens it;
 * steps that the import defers run only when a test calls Tick. Times in a set are beats and those
 * of a project seconds, so where the tempo is a steady 120 bpm each expected time is half the
 * number in the text. Positions inside MIDI are ticks, 960 to a quarter note.
 */
#include "model/project/source.h"
#include "tests/live_import/live_set_test.h"
#include "tests/live_import/set_texts.h"
#include "tests/support/dll_test.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SetImport : public DllTest {
protected:
    void SetUp() override
    {
        ReadyBrowserPanelDocking();
        StartExtension();
    }

    /// Imports the text as a set of that name, and leaves the deferred steps for the next tick.
    OpenResult Import(std::string_view text, std::string_view name = "Set.als")
    {
        return OpenProject(host, WriteResourceFile(name, text));
    }

    // Gives the first track of that name, and throws where there is none, so that the test fails
    // with the name in its message. The reference is into the project, which the next import
    // replaces.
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
    // The number after a name is the id of the group that the track lies in. The return is listed
    // first to show that its place in the set does not decide its place in the project.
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
    // Outer lies at depth 0, Middle at 1 and Inner at 2.
    EXPECT_EQ(TrackNamed("Deep").Depth(), 3);
    EXPECT_EQ(TrackNamed("Return").Depth(), 0);
}

TEST_F(SetImport, NestsNoTrackUnderItselfALaterTrackOrATrackThatIsNoGroup)
{
    // Each reference breaks one rule: Self names its own id, Early a group that comes after it,
    // and UnderPlain an audio track. The last track has no group id at all. Following the first
    // would make a track its own parent.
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
    // The second locator has no usable id or time and no name. It is kept, with the name "Locator"
    // and at position 0, and so comes before the one listed ahead of it.
    const std::string locators = R"(<Locators><Locators>
<Locator Id="3"><Time Value="16"/><Name Value="Drop"/></Locator>
<Locator Id="not a number"><Time Value="nan"/></Locator>
</Locators></Locators>)";
    ASSERT_EQ(Import(LiveSetText(12, "", SteadyTempo(128) + locators)), OpenResult::Opened);
    // The markers wait for the tick; without this check an import that placed them during the load
    // would pass too.
    EXPECT_THAT(project().markers, IsEmpty());

    Tick();
    ASSERT_EQ(project().markers.size(), 2U);
    EXPECT_EQ(project().markers[0].name, "Locator");
    EXPECT_EQ(project().markers[0].position, 0.0);
    EXPECT_EQ(project().markers[1].name, "Drop");
    EXPECT_EQ(project().markers[1].number, 3);
    // 16 beats at 128 bpm last 16 * 60 / 128 = 7.5 seconds.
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
    // The audio and the MIDI clip cover the same beats and must agree. Beats 0 to 8 last 4 seconds
    // at 120 bpm and beats 8 to 16 another 8 at 60 bpm, which makes 12; the clip's four beats last
    // 4.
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
    // A clip's beats are quarter notes whatever the signature: 6 * 0.5 seconds are 3. Counted in
    // eighths the clip would begin at 1.5.
    EXPECT_DOUBLE_EQ(project().Items()[0]->position, 3.0);
    EXPECT_EQ(project().tempo.PositionAt(0.0).signature, (TimeSignature{6, 8}));
}

TEST_F(SetImport, TakesOnePassOfAMidiLoopFromItsStart)
{
    // The loop runs from beat 2 up to, but not including, beat 6. The note at 1 lies before it and
    // the one at 6, the only one of pitch 62, on its end, so two are left.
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
    // The item keeps the clip's 16 beats, 8 seconds, while its source holds one pass of four beats
    // and repeats.
    EXPECT_DOUBLE_EQ(item.length, 8.0);
    EXPECT_DOUBLE_EQ(midi.LengthInQuarters(), 4.0);
    ASSERT_EQ(midi.notes.size(), 2U);
    EXPECT_EQ(midi.notes[0].start, 0.0);
    EXPECT_EQ(midi.notes[0].pitch, 60);
    // The note at beat 5.5 lies 3.5 beats after the loop's start.
    EXPECT_EQ(midi.notes[1].start, 3.5 * 960);
}

TEST_F(SetImport, PlaysAMidiClipThatBeginsBeforeTheSongFromTheSongsStart)
{
    const std::string notes = KeyTrackText(60, NoteText(1) + NoteText(3) + NoteText(5));
    std::string tracks;
    // The first clip runs from beat -4 to 4 without looping, over eight beats of content. The
    // second runs from -6 to 2 and loops over four. Their first four and six beats are cut off.
    for (int i = 0; i < 2; ++i) {
        tracks +=
            TrackText("MidiTrack", i + 1, fmt::format("{}", i), -1,
                      SequencerText("", MidiClipText(i == 0 ? -4 : -6, i == 0 ? 4 : 2,
                                                     LoopText(0, i == 0 ? 8 : 4, i == 1), notes)));
    }
    ASSERT_EQ(Import(LiveSetText(12, tracks, SteadyTempo(120))), OpenResult::Opened);
    ASSERT_EQ(project().Items().size(), 2U);

    // Four beats in, of which only the note at beat 5 is left.
    const Item& once = *project().Items()[0];
    EXPECT_DOUBLE_EQ(once.position, 0);
    EXPECT_DOUBLE_EQ(once.length, 2);
    const MidiSequence& left = *once.ActiveTake()->Midi();
    ASSERT_EQ(left.notes.size(), 1U);
    // The note at beat 5 lies one beat after the cut at beat 4, and one beat is 960 ticks.
    EXPECT_EQ(left.notes[0].start, 960);

    // Six beats into a loop of four is two into it.
    const Item& looped = *project().Items()[1];
    EXPECT_DOUBLE_EQ(looped.position, 0);
    // What is left of the clip, beats 0 to 2, lasts one second. The offset below is two beats as
    // well, and is given in seconds too.
    EXPECT_DOUBLE_EQ(looped.length, 1);
    EXPECT_TRUE(looped.loopsSource);
    EXPECT_DOUBLE_EQ(looped.ActiveTake()->startOffset, 1);
}

TEST_F(SetImport, GivesATrackItsFaderAndAllItsAutomation)
{
    // A thousand points make the track's state long, so that any limit on its length would show in
    // the number of points.
    std::string points;
    for (int i = 0; i < 1000; ++i)
        points += fmt::format(R"(<FloatEvent Time="{}" Value="{}"/>)", i, i % 2 ? 0.25 : 0.75);
    // An envelope finds its parameter by id: 100 is the target named in the volume and 101 the one
    // in the pan. The name looks like the line of the track's state that holds the fader.
    const std::string track = fmt::format(R"(<AudioTrack Id="1">
<Name><EffectiveName Value="VOLPAN 2 2 2 2 2"/></Name>
<AutomationEnvelopes><Envelopes><AutomationEnvelope>
<EnvelopeTarget><PointeeId Value="100"/></EnvelopeTarget><Automation><Events>{}</Events></Automation>
</AutomationEnvelope><AutomationEnvelope>
<EnvelopeTarget><PointeeId Value="101"/></EnvelopeTarget><Automation><Events>
<FloatEvent Time="-63072000" Value="-0.5"/><FloatEvent Time="4" Value="0.5"/>
</Events></Automation></AutomationEnvelope></Envelopes></AutomationEnvelopes>
<DeviceChain><Mixer>
<Volume><Manual Value="0.5"/><AutomationTarget Id="100"/></Volume>
<Pan><Manual Value="-0.25"/><AutomationTarget Id="101"/></Pan>
<Speaker><Manual Value="false"/></Speaker>
</Mixer></DeviceChain></AudioTrack>)",
                                          points);
    ASSERT_EQ(Import(LiveSetText(12, track, SteadyTempo(120))), OpenResult::Opened);

    // The fader lies in the line of the state that begins with that word, which the name does not.
    const Track& imported = TrackNamed("VOLPAN 2 2 2 2 2");
    EXPECT_DOUBLE_EQ(imported.volume, 0.5);
    EXPECT_DOUBLE_EQ(imported.pan, -0.25);
    // A speaker that is off in the set is a muted track in the project.
    EXPECT_TRUE(imported.muted);
    const Envelope* volume = FindEnvelope(imported.envelopes, "<VOLENV2");
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->points.size(), 1000U);
    // Only the last point is measured: it holds the index 999 and the beat 999, half a second to
    // each beat.
    EXPECT_DOUBLE_EQ(volume->points[999].time, 999 * 0.5);
    // Live's pan runs from left (-1) to right (1), and its events are written as they are.
    const Envelope* pan = FindEnvelope(imported.envelopes, "<PANENV2");
    ASSERT_NE(pan, nullptr);
    ASSERT_EQ(pan->points.size(), 2U);
    EXPECT_EQ(pan->points[0].value, -0.5);
    EXPECT_EQ(pan->points[1].value, 0.5);
}

TEST_F(SetImport, ReadsLive9AutomationInsideEachParameter)
{
    // In this form the events stand inside each parameter, with no ids to follow. The send has two
    // events at beat 4, a sudden change.
    const std::string track = R"(<AudioTrack Id="1"><Name><EffectiveName Value="Track"/></Name>
<DeviceChain><Mixer>
<Volume><Manual Value="1"/><ArrangerAutomation><Events><FloatEvent Time="-63072000" Value="1"/>
<FloatEvent Time="8" Value="0.5" CurveControl1X="1"/></Events></ArrangerAutomation></Volume>
<Pan><Manual Value="0"/><ArrangerAutomation><Events><FloatEvent Time="-63072000" Value="0.5"/>
</Events></ArrangerAutomation></Pan>
<Speaker><Manual Value="true"/><ArrangerAutomation><Events><BoolEvent Time="0" Value="true"/>
<BoolEvent Time="4" Value="false"/></Events></ArrangerAutomation></Speaker>
<Sends><TrackSendHolder><Send><Manual Value="1"/><ArrangerAutomation><Events>
<FloatEvent Time="-63072000" Value="1"/><FloatEvent Time="4" Value="0.5"/><FloatEvent Time="4"
Value="0.25"/></Events></ArrangerAutomation></Send></TrackSendHolder></Sends>
</Mixer></DeviceChain></AudioTrack>)";
    const std::string master = R"(<MasterTrack><DeviceChain><Mixer><Tempo><ArrangerAutomation>
<Events><FloatEvent Time="-63072000" Value="120"/></Events></ArrangerAutomation></Tempo>
<TimeSignature><ArrangerAutomation><Events><EnumEvent Time="-63072000" Value="201"/></Events>
</ArrangerAutomation></TimeSignature></Mixer></DeviceChain></MasterTrack>)";
    ASSERT_EQ(Import(LiveSetText(9, track + TrackText("ReturnTrack", 2, "Return"), master)),
              OpenResult::Opened);

    const Track& imported = TrackNamed("Track");
    const Envelope* volume = FindEnvelope(imported.envelopes, "<VOLENV2");
    ASSERT_NE(volume, nullptr);
    ASSERT_EQ(volume->points.size(), 2U);
    // The first event lies far before the song and gives the value at its start, so its point
    // comes to 0.
    EXPECT_EQ(volume->points[0].time, 0.0);
    EXPECT_DOUBLE_EQ(volume->points[1].time, 4.0);
    // Shape 5 is REAPER's Bézier curve, the one shape that uses the tension.
    EXPECT_EQ(volume->points[1].shape, 5);
    EXPECT_DOUBLE_EQ(volume->points[1].tension, 1.0);

    const Envelope* mute = FindEnvelope(imported.envelopes, "<MUTEENV");
    ASSERT_NE(mute, nullptr);
    ASSERT_EQ(mute->points.size(), 2U);
    // In a mute envelope 1 means audible and 0 muted, so the speaker's states carry over as they
    // are. Shape 1 is square, which makes the change sudden.
    EXPECT_EQ(mute->points[0].value, 1.0);
    EXPECT_EQ(mute->points[1].value, 0.0);
    EXPECT_EQ(mute->points[1].shape, 1);
    // A list that holds no more than the initial value is no automation.
    const Envelope* pan = FindEnvelope(imported.envelopes, "<PANENV2");
    EXPECT_TRUE(!pan || pan->points.empty());

    ASSERT_EQ(imported.sends.size(), 1U);
    const Envelope* send = FindEnvelope(imported.sends[0]->envelopes, "<AUXVOLENV");
    ASSERT_NE(send, nullptr);
    ASSERT_EQ(send->points.size(), 3U);
    EXPECT_DOUBLE_EQ(send->points[1].time, 2.0);
    // The second event at beat 4 is moved slightly later. At the same time as the first, the order
    // of the two values would no longer be certain.
    EXPECT_GT(send->points[2].time, send->points[1].time);
    EXPECT_DOUBLE_EQ(send->points[2].value, 0.25);
}

TEST_F(SetImport, KeepsAFaderThatIsNoNumberOutOfTheTracksState)
{
    // Once the parser has resolved the references, the volume is several lines that look like an
    // effect chain in the track's state. Copied there as text they would add an effect; only a
    // number may pass.
    const std::string track = TrackText("AudioTrack", 1, "Track", -1, R"(<Mixer>
<Volume><Manual Value="1&#10;&lt;FXCHAIN&#10;&lt;JS Volume&#10;&gt;&#10;&gt;"/></Volume>
<Pan><Manual Value="nan"/></Pan></Mixer>)");
    ASSERT_EQ(Import(LiveSetText(12, track, SteadyTempo(120))), OpenResult::Opened);
    Tick();

    const Track& imported = TrackNamed("Track");
    EXPECT_THAT(imported.effects.effects, IsEmpty());
    // The volume comes out as 1, and the pan, which is not a finite number, as 0.
    EXPECT_DOUBLE_EQ(imported.volume, 1.0);
    EXPECT_DOUBLE_EQ(imported.pan, 0.0);
}

TEST_F(SetImport, ColoursTracksOfLive10Only)
{
    const std::string colored = R"(<AudioTrack Id="1"><Name><EffectiveName Value="A"/></Name>
<ColorIndex Value="3"/></AudioTrack><AudioTrack Id="2"><Name><EffectiveName Value="B"/></Name>
<Color Value="168"/></AudioTrack><AudioTrack Id="3"><Name><EffectiveName Value="C"/></Name>
<Color Value="12"/></AudioTrack>)";
    // Red lies in the lowest byte, then green and blue, and a flag marks the colour as set: the
    // first is red 184, green 224 and blue 77. A 0 means no colour, which is what all three tracks
    // get in version 11 from the same text.
    const std::pair<int, std::vector<int>> cases[] = {
        {10, {(184 | 224 << 8 | 77 << 16) | kCustomColorFlag, 255 | kCustomColorFlag, 0}},
        {11, {0, 0, 0}},
    };
    for (const auto& [version, colors] : cases) {
        SCOPED_TRACE(version);
        ASSERT_EQ(Import(LiveSetText(version, colored)), OpenResult::Opened);
        std::vector<int> imported;
        for (const auto& track : project().Tracks())
            imported.push_back(track->color);
        EXPECT_EQ(imported, colors);
    }
}

TEST_F(SetImport, RefusesAnUnknownVersionBeforeItTouchesTheTempo)
{
    const std::string set = LiveSetText(13, TrackText("AudioTrack", 1, "Track"), SteadyTempo(90));
    // The result is Opened even though the version is refused; the refusal shows only in the
    // message box and in what the project lacks.
    EXPECT_EQ(Import(set), OpenResult::Opened);

    ASSERT_EQ(host.boxes.Shown().size(), 1U);
    EXPECT_EQ(host.boxes.Shown()[0].text, "ALS version 13 is not supported.");
    EXPECT_EQ(host.boxes.Shown()[0].title, "Version Not Supported");
    EXPECT_THAT(host.commands.Log(), testing::Contains(40886)); // Close all projects.
    // The set has a track and a tempo of 90 bpm, and neither may leave a trace: the base tempo is
    // still 120.
    EXPECT_EQ(project().TrackCount(), 0);
    EXPECT_EQ(project().tempo.MarkerCount(), 0);
    EXPECT_EQ(project().tempo.BaseBpm(), 120.0);
}

// Ties beat 0 to the sample's start and beat 4 to the second at which it falls: at 2 beats a
// second that is 2. The rate is a divisor and must be above 0.
std::string WarpMarkersText(double beatsPerSecond)
{
    return fmt::format(R"(<WarpMarkers><WarpMarker BeatTime="0" SecTime="0"/>
<WarpMarker BeatTime="4" SecTime="{}"/></WarpMarkers>)",
                       4 / beatsPerSecond);
}

TEST_F(SetImport, CoversEachAudioClipsTimeWhateverItsLoop)
{
    // In a clip from beat 8 to beat 16 at 120 bpm; one that starts before its loop plays up to it
    // in an item of its own.
    const std::pair<double, double> starts[] = {{0, 0},  {2, 0},   {-1, 0}, {0, 1}, {4, 1},
                                                {4, -2}, {-1, -1}, {0, -2}, {-1, 1}};
    for (const bool loops : {false, true}) {
        for (const auto& [loopStart, startRelative] : starts) {
            SCOPED_TRACE(fmt::format("{} {} {}", loops, loopStart, startRelative));
            const std::string clip = fmt::format(
                R"(<AudioClip><CurrentStart Value="8"/><CurrentEnd Value="16"/>{}
<IsWarped Value="true"/></AudioClip>)",
                LoopText(loopStart, loopStart + 8, loops, startRelative));
            const std::string track =
                TrackText("AudioTrack", 1, "Track", -1, SequencerText(clip, ""));
            ASSERT_EQ(Import(LiveSetText(12, track, SteadyTempo(120))), OpenResult::Opened);

            const auto items = project().Items();
            // Only a looping clip that starts ahead of its loop needs a second item, because the
            // lead-in plays once and the loop repeats. Without a loop one item covers both.
            ASSERT_EQ(items.size(), loops && startRelative < 0 ? 2U : 1U);
            EXPECT_DOUBLE_EQ(items.front()->position, 4);
            EXPECT_DOUBLE_EQ(items.back()->End(), 8);
            // The two items must meet, with neither a gap nor an overlap between them.
            if (items.size() == 2) {
                EXPECT_DOUBLE_EQ(items.front()->End(), items.back()->position);
            }
            // The last item is the looping part; where there is only one, it is the whole clip.
            EXPECT_EQ(items.back()->loopsSource, loops);
        }
    }
}

TEST_F(SetImport, WarpsAClipInTheTempoAtItsStart)
{
    const std::string tempo = MainTrackText(R"(<FloatEvent Time="-63072000" Value="120"/>
<FloatEvent Time="8" Value="120"/><FloatEvent Time="8" Value="60"/>)",
                                            kFourFour);
    // The two clips differ only in the warp flag, which fmt writes as "true" or "false", so any
    // difference in their takes comes from it.
    const auto clipText = [](bool isWarped) {
        return fmt::format(R"(<AudioClip><CurrentStart Value="16"/><CurrentEnd Value="20"/>{}
<IsWarped Value="{}"/>{}</AudioClip>)",
                           LoopText(2, 6, false), isWarped, WarpMarkersText(2));
    };
    const std::string tracks =
        TrackText("AudioTrack", 1, "Warped", -1, SequencerText(clipText(true), "")) +
        TrackText("AudioTrack", 2, "Unwarped", -1, SequencerText(clipText(false), ""));
    ASSERT_EQ(Import(LiveSetText(12, tracks, tempo)), OpenResult::Opened);

    // The sample plays two beats a second, and the project one.
    const Take& warped = *TrackNamed("Warped").items.at(0)->ActiveTake();
    EXPECT_DOUBLE_EQ(warped.playrate, 0.5);
    // The loop starts at beat 2, which the warp markers place one second into the sample.
    EXPECT_DOUBLE_EQ(warped.startOffset, 2 * 0.5);
    // The markers describe one steady rate, which the play rate alone expresses.
    EXPECT_THAT(warped.stretchMarkers, IsEmpty());

    const Take& unwarped = *TrackNamed("Unwarped").items.at(0)->ActiveTake();
    EXPECT_DOUBLE_EQ(unwarped.playrate, 1.0);
    // Without warping the loop's start is read as seconds of the sample and not as beats.
    EXPECT_DOUBLE_EQ(unwarped.startOffset, 2.0);
    EXPECT_THAT(unwarped.stretchMarkers, IsEmpty());
}

// An empty input or output still writes its element, with an empty target. The sequencer comes
// last, as text of its own, for tests that need monitoring or arming.
std::string RoutedTrackText(int id, std::string_view name, int groupId, std::string_view input,
                            std::string_view output, std::string_view sends = "",
                            std::string_view sequencer = "")
{
    return TrackText("AudioTrack", id, name, groupId,
                     fmt::format(R"(<AudioInputRouting><Target Value="{}"/></AudioInputRouting>
<AudioOutputRouting><Target Value="{}"/></AudioOutputRouting><Mixer><Sends>{}</Sends></Mixer>{})",
                                 input, output, sends, sequencer));
}

std::string SendText(int id, double level)
{
    return fmt::format(R"(<TrackSendHolder Id="{}"><Send><Manual Value="{}"/></Send>
</TrackSendHolder>)",
                       id, level);
}

TEST_F(SetImport, TurnsInputsFromTracksAndLevelsOfReturnsIntoSends)
{
    // The holders' ids, 5, 0 and 4, follow no order on purpose. Their places do: the first is for
    // return A, the second for B and the third for C.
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
    // One send comes from Listener's input and two from the returns. Return B has a level of 0 and
    // gets none.
    ASSERT_EQ(source.sends.size(), 3U);
    EXPECT_EQ(source.sends[0]->destination, &TrackNamed("Listener"));
    // Mode 3 taps the track after its effects and before its fader, as the listener's PostFxOut
    // asks.
    EXPECT_EQ(source.sends[0]->mode, 3);
    // Live's holders name their returns by place; their ids are arbitrary.
    EXPECT_EQ(source.sends[1]->destination, &TrackNamed("A"));
    // The level is multiplied by the fader of the group around Source: 0.5 * 0.5 gives 0.25, and
    // the full level for C below gives 0.5.
    EXPECT_DOUBLE_EQ(source.sends[1]->volume, 0.25);
    EXPECT_EQ(source.sends[2]->destination, &TrackNamed("C"));
    EXPECT_DOUBLE_EQ(source.sends[2]->volume, 0.5);
    // An input from the track itself, from an id that no track has, or from the master makes no
    // send.
    for (const std::string_view name : {"Self", "FromNowhere", "FromMaster"})
        EXPECT_THAT(TrackNamed(name).receives, IsEmpty()) << name;
}

TEST_F(SetImport, MutesTheSendOfAnInputThatLiveDoesNotPlay)
{
    struct Case {
        const char* name;
        const char* sequencer;
        bool isHeard;
    };
    // A value of 0 is heard whatever else is set, 1 only while the track is armed, and 2 not even
    // then. A track that says nothing about monitoring is heard.
    const Case cases[] = {
        {"In", R"(<MainSequencer><MonitoringEnum Value="0"/></MainSequencer>)", true},
        {"AutoArmed",
         R"(<MainSequencer><MonitoringEnum Value="1"/><Recorder><IsArmed Value="true"/></Recorder></MainSequencer>)",
         true},
        {"AutoUnarmed",
         R"(<MainSequencer><MonitoringEnum Value="1"/><Recorder><IsArmed Value="false"/></Recorder></MainSequencer>)",
         false},
        {"OffArmed",
         R"(<MainSequencer><MonitoringEnum Value="2"/><Recorder><IsArmed Value="true"/></Recorder></MainSequencer>)",
         false},
        {"Unknown", "", true},
    };
    std::string tracks = RoutedTrackText(1, "Source", -1, "AudioIn/External/S0", "");
    // Source has the id 1, which the inputs name, so the listeners count on from 2.
    int id = 2;
    for (const Case& each : cases)
        tracks += RoutedTrackText(id++, each.name, -1, "AudioIn/Track.1/TrackOut", "", "",
                                  each.sequencer);
    ASSERT_EQ(Import(LiveSetText(12, tracks, SteadyTempo(120))), OpenResult::Opened);

    const Track& source = TrackNamed("Source");
    // An input that is not heard still gets its send, only muted, so that the user can switch it
    // on.
    ASSERT_EQ(source.sends.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(source.sends[i]->destination, &TrackNamed(cases[i].name));
        EXPECT_EQ(source.sends[i]->muted, !cases[i].isHeard) << cases[i].name;
    }
}

/// A Live 10 set stores a Windows path as the hex of its UTF-16 text.
std::string HexOfUtf16(std::u16string_view text)
{
    std::string hex;
    // Each unit is written low byte first, so that "D" becomes 4400.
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
    // Both paths name a drive and folder that are not the set's. What they share with the real
    // file is the tail from Samples on, which is looked for in the set's folder. The dump in the
    // second has line breaks around its digits.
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
        // Asks the file system whether both names lead to one file, so that the direction of
        // slashes or another spelling makes no difference.
        EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::u8path(source->file), sample))
            << source->file;
    }
}

/// The bytes as a Live 9 or 10 set dumps them.
std::string HexOf(std::string_view bytes)
{
    std::string hex;
    for (const char byte : bytes)
        hex += fmt::format("{:02X}", static_cast<unsigned char>(byte));
    return hex;
}

TEST_F(SetImport, FindsASampleByThePathThatLiveKeepsRelativeToTheSet)
{
    // A Mac's alias record of a sample on another volume: its text has no "Users/" in it.
    const std::string alias = HexOf(std::string{"\0\0\0\0\1\x70\0\2\0\0\x09Music SSD\0\0", 16} +
                                    "kick.aif\0\0:Volumes:Music SSD:Library:kick.aif");
    struct Case {
        const char* name;
        int version;
        std::string fileRef;
        /// Beside the set's folder, where Live finds the sample; empty where Live looks elsewhere.
        const char* sample;
    };
    // In the older form each folder has an element of its own, and an empty one means a step up:
    // two of them and then Library give ../../Library. The newer form writes the same as one
    // string. The last case has another type of relative path, which does not start at the set.
    const Case cases[] = {
        {"Live 9 without a dump", 9,
         R"(<HasRelativePath Value="true"/><RelativePathType Value="3"/><RelativePath>
<RelativePathElement Dir="Samples"/><RelativePathElement Dir="splice"/></RelativePath>
<Name Value="owen j signature impact.wav"/><Type Value="0"/><Data></Data>)",
         "Samples/splice/owen j signature impact.wav"},
        {"Live 10 with an alias", 10,
         fmt::format(R"(<HasRelativePath Value="true"/><RelativePathType Value="1"/><RelativePath>
<RelativePathElement Dir=""/><RelativePathElement Dir=""/><RelativePathElement Dir="Library"/>
</RelativePath><Name Value="kick.aif"/><Data>{}</Data>)",
                     alias),
         "../../Library/kick.aif"},
        {"Live 11 inside its project", 11,
         R"(<RelativePathType Value="3"/><RelativePath Value="Recorded/Crop/Kick.wav"/>
<Path Value="C:/Users/them/Music/Song Project/Recorded/Crop/Kick.wav"/>)",
         "Recorded/Crop/Kick.wav"},
        {"Live 12 on another volume", 12,
         R"(<RelativePathType Value="1"/>
<RelativePath Value="../../../Plugins/Splice/Sonic Dope/CRASH_03.wav"/>
<Path Value="/Volumes/Music SSD/Music/Plugins/Splice/Sonic Dope/CRASH_03.wav"/>)",
         "../../../Plugins/Splice/Sonic Dope/CRASH_03.wav"},
        {"Live 12 in a library", 12,
         R"(<RelativePathType Value="5"/><RelativePath Value="Loops/Tambourine.aif"/>
<Path Value="/Volumes/Music SSD/Music/Packs/Drive/Loops/Tambourine.aif"/>)",
         ""},
    };
    // Four folders deep, so that the case with three steps up still ends inside the resources, in
    // Music.
    const std::string setFolder = "Music/Projects/2025/Sång Project/";
    // The file that a take may fall back on where its sample is not found.
    WriteResourceFile(setFolder + "Empty.wav", "");
    for (const auto& [name, version, fileRef, sample] : cases) {
        SCOPED_TRACE(name);
        const std::string clips = SequencerText(AudioClipText(0, 4, fileRef), "");
        const std::string set =
            LiveSetText(version, TrackText("AudioTrack", 1, "Track", -1, clips));
        // In the library case a file is placed beside the set all the same, to show that it is not
        // taken for the sample.
        const std::string placed = *sample ? sample : "Loops/Tambourine.aif";
        const std::filesystem::path file = WriteResourceFile(setFolder + placed, "not audio");
        // The pass with the sample has to come first, since the file is written once before the
        // loop and removed in the second pass.
        for (const bool isThere : {true, false}) {
            SCOPED_TRACE(isThere ? "with the sample" : "without it");
            if (!isThere)
                std::filesystem::remove(file);
            ASSERT_EQ(Import(set, setFolder + "Song.als"), OpenResult::Opened);

            ASSERT_EQ(project().Items().size(), 1U);
            const Source* source = project().Items()[0]->ActiveTake()->source.get();
            const std::string played = source ? source->file : "";
            // The sample's own file is expected only where it exists and Live would look there.
            // Otherwise the take has no source or plays the fallback.
            if (isThere && *sample) {
                // Existence is asked first, because equivalent may throw for a path that leads
                // nowhere.
                EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(played)) &&
                            std::filesystem::equivalent(std::filesystem::u8path(played), file))
                    << played;
            } else {
                EXPECT_THAT(played, testing::AnyOf("", testing::EndsWith("Empty.wav")));
            }
        }
    }
}

TEST_F(SetImport, GivesASamplerTheSampleThatLiveFindsRelativeToTheSet)
{
    const std::filesystem::path sample =
        WriteResourceFile("Sång Project/Samples/splice/hit.wav", "not audio");
    // The relative path is the only clue to the sample: the dump is empty and there is no absolute
    // path.
    const std::string simpler = R"(<OriginalSimpler><Player><MultiSampleMap><SampleParts>
<MultiSamplePart><SampleRef><FileRef><RelativePathType Value="3"/><RelativePath>
<RelativePathElement Dir="Samples"/><RelativePathElement Dir="splice"/></RelativePath>
<Name Value="hit.wav"/><Data/></FileRef></SampleRef></MultiSamplePart>
</SampleParts></MultiSampleMap></Player><VolumeAndPan><Envelope/></VolumeAndPan><Globals/>
</OriginalSimpler>)";
    ASSERT_EQ(Import(LiveSetWithTrack(simpler, 9), "Sång Project/Song.als"), OpenResult::Opened);
    Tick();

    ASSERT_EQ(project().TrackCount(), 1);
    const Effect& sampler = EffectAt(*project().Tracks()[0], {0});
    // The sampler keeps its sample as a setting of the effect and not as a take's source, so it is
    // read there.
    const std::string file = Setting(sampler, "FILE0");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(file)) &&
                std::filesystem::equivalent(std::filesystem::u8path(file), sample))
        << sampler.name << ": " << file;
}

TEST_F(SetImport, GivesAnAudioClipItsLevelFadesPitchAndNameEvenWithoutItsSample)
{
    const std::string clip = AudioClipText(8, 16, R"(<Path Value="C:\Gone\Hit.wav"/>)", R"(
<PitchCoarse Value="-2"/><PitchFine Value="50"/><Disabled Value="true"/>
<Fades><FadeInLength Value="1"/><FadeOutLength Value="2"/><FadeInCurveSlope Value="0.3"/>
<FadeOutCurveSlope Value="0.4"/></Fades>)");
    const std::string track = TrackText("AudioTrack", 1, "Track", -1, SequencerText(clip, ""));
    ASSERT_EQ(Import(LiveSetText(12, track, SteadyTempo(120))), OpenResult::Opened);

    ASSERT_EQ(project().Items().size(), 1U);
    const Item& item = *project().Items()[0];
    const Take& take = *item.ActiveTake();
    EXPECT_EQ(take.source, nullptr) << "Neither the sample nor the fallback exists";
    EXPECT_EQ(take.name, "Loop");
    // Semitones and cents are joined: -2 + 50 / 100 = -1.5.
    EXPECT_DOUBLE_EQ(take.pitch, -1.5);
    EXPECT_TRUE(item.muted);
    EXPECT_DOUBLE_EQ(item.volume, 1.0);
    // Fades are given in beats, so one beat becomes half a second and two become one.
    EXPECT_DOUBLE_EQ(item.fadeInLength, 0.5);
    EXPECT_DOUBLE_EQ(item.fadeOutLength, 1.0);
    // The slope of a fade-in changes its sign on the way, and that of a fade-out keeps it.
    EXPECT_DOUBLE_EQ(item.fadeInCurvature, -0.3);
    EXPECT_DOUBLE_EQ(item.fadeOutCurvature, 0.4);
    EXPECT_EQ(item.fadeInShape, 0);
    EXPECT_EQ(item.fadeOutShape, 0);
}

TEST_F(SetImport, TurnsClipEnvelopesIntoBendPressureAndControllers)
{
    // The target is the id of one of the controller targets that are put into the sequencer's text
    // further down.
    const auto envelope = [](int target, std::string_view events) {
        return fmt::format(R"(<ClipEnvelope><EnvelopeTarget><PointeeId Value="{}"/></EnvelopeTarget>
<Automation><Events>{}</Events></Automation></ClipEnvelope>)",
                           target, events);
    };
    // Target 10 becomes pitch bend, 11 channel pressure and 13, in ControllerTargets.9, controller
    // 7. The element of 12 has no counterpart, and that of 14 lacks a number, so neither leaves an
    // event. The values 9000 and 200 lie above their ranges, and the event at beat 6 lies past the
    // clip.
    const std::string envelopes =
        "<Envelopes><Envelopes>" +
        envelope(10,
                 R"(<FloatEvent Time="-63072000" Value="8191"/><FloatEvent Time="1" Value="-8192"/>
<FloatEvent Time="2" Value="9000"/><FloatEvent Time="2" Value="0"/>)") +
        envelope(11, R"(<FloatEvent Time="1" Value="64.4" CurveControl1X="0.75"/>)") +
        envelope(12, R"(<FloatEvent Time="0.5" Value="3"/>)") +
        envelope(13, R"(<FloatEvent Time="3" Value="200"/><FloatEvent Time="6" Value="1"/>)") +
        envelope(14, R"(<FloatEvent Time="3" Value="1"/>)") + "</Envelopes></Envelopes>";
    std::string sequencer = SequencerText(
        "",
        MidiClipText(0, 4, LoopText(-1, 4, false) + "<Disabled Value=\"true\"/>" + envelopes, ""));
    // Inserts without replacing anything, right behind the opening tag, which is 15 characters
    // long.
    sequencer.replace(sequencer.find("<MainSequencer>") + 15, 0, R"(<MidiControllers>
<ControllerTargets.0 Id="10"/><ControllerTargets.1 Id="11"/><ControllerTargets.2 Id="12"/>
<ControllerTargets.9 Id="13"/><ControllerTargets Id="14"/></MidiControllers>)");
    const std::string track = TrackText("MidiTrack", 1, "Track", -1, sequencer);
    ASSERT_EQ(Import(LiveSetText(12, track, SteadyTempo(120))), OpenResult::Opened);

    ASSERT_EQ(project().Items().size(), 1U);
    const Item& item = *project().Items()[0];
    EXPECT_TRUE(item.muted);
    EXPECT_EQ(item.color, (255 | 80 << 8) | kCustomColorFlag)
        << "A loop that starts before the clip cannot be kept";
    struct Event {
        double tick;
        int message;
        int data1;
        int data2;
        int shape;
        double tension;
        bool operator==(const Event&) const = default;
    };
    // Bend is shifted by 8192 and split into two groups of seven bits, the low one first: -8192
    // gives 0 and 0, 0 gives 0 and 64, and 8191 gives 127 and 127, as does 9000 after it is
    // limited. A pressure of 64.4 becomes 64, and 200 becomes 127. The curve control of 0.75
    // becomes a tension of 0.5. An event before the clip gives its value at tick 0.
    std::vector<Event> events;
    for (const MidiController& controller : item.ActiveTake()->Midi()->controllers) {
        EXPECT_FALSE(controller.selected);
        events.push_back({controller.position, controller.message, controller.data1,
                          controller.data2, controller.shape, controller.tension});
    }
    // Bank select has no counterpart, a controller past the clip's end is left out, and one that
    // shares the tick of the one before it moves a tick on.
    EXPECT_THAT(events, testing::UnorderedElementsAre(
                            Event{0, 0xE0, 127, 127, 1, 0}, Event{960, 0xE0, 0, 0, 1, 0},
                            Event{1920, 0xE0, 127, 127, 1, 0}, Event{1921, 0xE0, 0, 64, 1, 0},
                            Event{960, 0xD0, 64, 0, 5, 0.5}, Event{2880, 0xB0, 7, 127, 1, 0}));
}

} // namespace
} // namespace standin
