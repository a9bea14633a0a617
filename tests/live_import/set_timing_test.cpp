#include "tests/live_import/set_texts.h"
#include "tests/support/dll_test.h"
#include "tests/support/live_reference.h"

#include <cmath>
#include <cstdio>

namespace standin {
namespace {

using SetTiming = DllTest;

struct LiveTime {
    double beat;
    double seconds;
};

/// A set whose tempo is these events and whose locators lie at these beats.
std::string SetWithLocators(std::string_view tempoEvents, std::span<const LiveTime> times,
                            std::string_view signatureEvents = kFourFour)
{
    std::string locators;
    for (const LiveTime& time : times)
        locators += fmt::format(R"(<Locator><Time Value="{}"/></Locator>)", time.beat);
    return LiveSetText(12, "",
                       MainTrackText(tempoEvents, signatureEvents) +
                           fmt::format("<Locators><Locators>{}</Locators></Locators>", locators));
}

/// Where the project would play a beat if each of its ramps glided evenly in beats instead.
double SecondsIfRampsWereLinearInBeats(const TempoMap& tempo, double beat)
{
    double seconds = 0.0;
    double from = 0.0;
    double bpm = tempo.BaseBpm();
    bool ramps = false;
    for (int index = 0;; ++index) {
        const bool isLast = index == tempo.MarkerCount();
        const TempoMarker marker = isLast ? TempoMarker{} : tempo.Marker(index);
        const double to = isLast ? beat : tempo.TimeToQuarters(marker.seconds);
        const double bpmPerBeat = ramps && to > from ? (marker.bpm - bpm) / (to - from) : 0.0;
        const double beats = std::min(to, beat) - from;
        if (beats > 0.0) {
            seconds += bpmPerBeat == 0.0 ? beats * 60.0 / bpm
                                         : 60.0 / bpmPerBeat * std::log1p(bpmPerBeat * beats / bpm);
        }
        if (to >= beat)
            return seconds;
        from = to;
        bpm = marker.bpm;
        ramps = marker.ramps;
    }
}

TEST_F(SetTiming, PlaysEveryBeatOfLivesRampsWhereLiveDoesUnderEitherLawOfTheHost)
{
    // 120 gliding down to 60 over four beats, a step to 180, and a glide to 90 over eight more; the
    // first glide changes to 3/4 on its way.
    constexpr std::string_view kTempo = R"(<FloatEvent Time="-63072000" Value="120"/>
<FloatEvent Time="4" Value="60"/><FloatEvent Time="4" Value="180"/><FloatEvent Time="12" Value="90"/>)";
    constexpr std::string_view kSignatures = R"(<EnumEvent Time="-63072000" Value="201"/>
<EnumEvent Time="1" Value="200"/>)";
    constexpr LiveTime kLive[] = {{2, 1.150728}, {4, 2.772589}, {8, 4.306893}, {16, 9.136040}};
    // Were the host's ramps linear in beats, each of Live's ramps before a beat would play it up to
    // a millisecond late: the change of signature splits the first glide in two.
    constexpr int kRampsBefore[] = {2, 2, 3, 3};
    StartExtension();
    ASSERT_EQ(OpenProject(host, WriteResourceFile("Ramps.als",
                                                  SetWithLocators(kTempo, kLive, kSignatures))),
              OpenResult::Opened);
    Tick();

    ASSERT_EQ(project().markers.size(), std::size(kLive));
    for (std::size_t i = 0; i < std::size(kLive); ++i) {
        SCOPED_TRACE(kLive[i].beat);
        EXPECT_NEAR(project().markers[i].position, kLive[i].seconds, 0.001);
        const double late =
            SecondsIfRampsWereLinearInBeats(project().tempo, kLive[i].beat) - kLive[i].seconds;
        EXPECT_GE(late, 0.0);
        EXPECT_LE(late, 0.001 * kRampsBefore[i]);
    }
    EXPECT_NEAR(project().tempo.BpmAt(project().tempo.QuartersToTime(8)), 135.0, 0.135 / 2);
    EXPECT_EQ(project().tempo.PositionAt(kLive[0].seconds).signature, (TimeSignature{3, 4}));
}

TEST_F(SetTiming, CutsEachRampIntoTheFewestPiecesThatKeepEveryBeatWithinAMillisecond)
{
    const struct {
        const char* name;
        std::vector<LiveTempo::Point> tempo;
        /// From the ramp's start to its end.
        std::optional<int> markers;
    } cases[] = {
        {"a sixth faster over two bars", {{0, 120}, {8, 140}}, 4},
        {"three times as fast over one bar", {{0, 60}, {4, 180}}, std::nullopt},
        {"slower by half over a beat", {{0, 150}, {1, 75}}, std::nullopt},
    };
    StartExtension();
    for (const auto& [name, points, markers] : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(OpenProject(host, WriteResourceFile("Ramp.als",
                                                      LiveSetText(12, "", TempoThrough(points)))),
                  OpenResult::Opened);
        const TempoMap& tempo = project().tempo;
        int inRamp = 0;
        for (int index = 0; index < tempo.MarkerCount(); ++index)
            inRamp += tempo.TimeToQuarters(tempo.Marker(index).seconds) < points.back().beat - 1e-9;
        if (markers) {
            EXPECT_EQ(inRamp + 1, *markers);
        }
        const LiveTempo live{points};
        for (double beat = 0; beat <= points.back().beat + 1; beat += 1.0 / 64) {
            EXPECT_NEAR(tempo.QuartersToTime(beat), live.SecondsAt(beat), 0.001) << beat;
            EXPECT_NEAR(SecondsIfRampsWereLinearInBeats(tempo, beat), live.SecondsAt(beat), 0.001)
                << beat;
        }
    }
}

TEST_F(SetTiming, KeepsEveryBeatOfASongOfRampsWithinAMillisecondWhereTheHostsRampsAreLinearInTime)
{
    // Were they linear in beats, each ramp would end at most a millisecond late, and always late.
    const struct {
        const char* name;
        std::vector<LiveTempo::Point> tempo;
    } cases[] = {
        {"swings of a quarter every two bars", Swings(120, 150, 8, 320)},
        {"the slowest and the fastest tempi", Swings(1, 960, 20, 200)},
        // Where a piece is held at the host's slowest tempo, the time that it costs is made up
        // after it, or it would add up to 2 ms here.
        {"120 ramps of the slowest and the fastest tempi", Swings(1, 960, 20, 2400)},
    };
    StartExtension();
    for (const auto& [name, points] : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(OpenProject(host, WriteResourceFile("Ramps.als",
                                                      LiveSetText(12, "", TempoThrough(points)))),
                  OpenResult::Opened);
        const TempoMap& tempo = project().tempo;
        const LiveTempo live{points};
        double worst = 0;
        for (double beat = 0; beat <= points.back().beat; beat += 1.0 / 8) {
            ASSERT_NEAR(tempo.QuartersToTime(beat), live.SecondsAt(beat), 0.001) << beat;
            worst = std::max(worst, std::abs(tempo.QuartersToTime(beat) - live.SecondsAt(beat)));
        }
        std::fprintf(stderr, "%s: %zu ramps, %d tempo markers, %.4f ms from Live at the most\n",
                     name, points.size() - 1, tempo.MarkerCount(), worst * 1000);

        double late = 0;
        for (const auto& [beat, bpm] : points) {
            const double lateAtEnd =
                SecondsIfRampsWereLinearInBeats(tempo, beat) - live.SecondsAt(beat);
            EXPECT_GE(lateAtEnd - late, -1e-9) << beat;
            EXPECT_LE(lateAtEnd - late, 0.001) << beat;
            late = lateAtEnd;
        }
    }
}

TEST_F(SetTiming, StartsInTheTempoOfAStepAtTheFirstBeat)
{
    constexpr std::string_view kTempo = R"(<FloatEvent Time="-63072000" Value="119.7"/>
<FloatEvent Time="0" Value="119.7"/><FloatEvent Time="0" Value="180"/>)";
    constexpr LiveTime kLive[] = {{6, 2.0}};
    StartExtension();
    ASSERT_EQ(OpenProject(host, WriteResourceFile("Step.als", SetWithLocators(kTempo, kLive))),
              OpenResult::Opened);
    Tick();

    EXPECT_EQ(project().tempo.MarkerCount(), 1);
    EXPECT_DOUBLE_EQ(project().tempo.BpmAt(0.0), 180.0);
    ASSERT_EQ(project().markers.size(), 1U);
    EXPECT_DOUBLE_EQ(project().markers[0].position, 2.0);
}

TEST_F(SetTiming, PlaysAMidiLoopThatStartsBeforeItsStartFromWhereLiveStarts)
{
    // The loop is beats 2 to 10 of the material, and playing begins two beats before it.
    const std::string loop = LoopText(2, 10, true, -2);
    const std::string notes = KeyTrackText(60, NoteText(1) + NoteText(3) + NoteText(7));
    const struct {
        double end;
        bool matches;
        /// Of the notes that sound, in ticks of the source.
        std::vector<double> noteStarts;
    } cases[] = {
        {.end = 6, .matches = true, .noteStarts = {960, 3 * 960}},
        // This one reaches the loop's end and goes back to beat 2, which one item cannot play.
        {.end = 12, .matches = false, .noteStarts = {960, 5 * 960}},
    };
    StartExtension();
    for (const auto& [end, matches, noteStarts] : cases) {
        SCOPED_TRACE(end);
        const std::string clips = SequencerText("", MidiClipText(0, end, loop, notes));
        ASSERT_EQ(
            OpenProject(
                host, WriteResourceFile(
                          "Loop.als", LiveSetText(12, TrackText("MidiTrack", 1, "Track", -1, clips),
                                                  SteadyTempo(120)))),
            OpenResult::Opened);

        ASSERT_EQ(project().Items().size(), 1U);
        const Item& item = *project().Items()[0];
        EXPECT_FALSE(item.loopsSource);
        EXPECT_DOUBLE_EQ(item.length, end / 2);
        EXPECT_EQ(item.color == 0, matches);
        std::vector<double> sounding;
        for (const MidiNote& note : item.ActiveTake()->Midi()->notes) {
            if (item.ActiveTake()->TicksToTime(note.start) < item.End())
                sounding.push_back(note.start);
        }
        EXPECT_EQ(sounding, noteStarts);
    }
}

} // namespace
} // namespace standin
