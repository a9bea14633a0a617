/*
 * Checks how tempo markers map quarter notes to seconds and back, through the API functions and
 * through the project's own map. Markers are placed by beat, so an earlier tempo decides the time
 * of the later ones. The expected numbers rest on 120 in 4/4 until a marker changes it.
 */
#include "tests/support/host_test.h"

namespace standin {
namespace {

constexpr double kExact = 1e-9;

class TempoMapTest : public HostTest {
protected:
    static void AddAtBeat(double quarters, double bpm, bool ramps = false, int numerator = 0,
                          int denominator = 0)
    {
        // The beat becomes a time under the map as it stands before this marker; index -1 adds a
        // marker instead of changing one.
        reaper::SetTempoTimeSigMarker(nullptr, -1, reaper::TimeMap2_QNToTime(nullptr, quarters), -1,
                                      -1, bpm, numerator, denominator, ramps);
    }
};

TEST_F(TempoMapTest, AMarkerStaysOnItsBeatWhenARampRetimesIt)
{
    AddAtBeat(0, 60, true);
    // Goes in at 12 s, while 60 still holds. The ramp towards 120 then averages 90, so 12 quarters
    // take 8 s.
    AddAtBeat(12, 120);
    AddAtBeat(12, 30);

    const TempoMap& tempo = project().tempo;
    EXPECT_NEAR(tempo.Marker(1).seconds, 8, kExact);
    EXPECT_NEAR(tempo.Marker(2).seconds, 8, kExact);
    EXPECT_NEAR(tempo.BpmAt(4), 90, kExact);
    for (const auto& [seconds, quarters] : {std::pair{4.0, 5.0}, {8.0, 12.0}, {10.0, 13.0}}) {
        EXPECT_NEAR(tempo.TimeToQuarters(seconds), quarters, kExact);
        EXPECT_NEAR(tempo.QuartersToTime(quarters), seconds, kExact);
    }
}

TEST_F(TempoMapTest, AMarkerInTheMiddleMovesLaterOnesInTime)
{
    AddAtBeat(8, 100);
    // Beat 8 was at 4 s; now 2 s at 120 and 4 s at 60 lead up to it.
    AddAtBeat(4, 60);
    EXPECT_NEAR(project().tempo.Marker(1).seconds, 6, kExact);
}

TEST_F(TempoMapTest, BeatsAndMeasuresFollowTheSignature)
{
    AddAtBeat(8, 120, false, 6, 8);

    int measure = 0;
    int numerator = 0;
    double fromStart = 0;
    // The signature starts at 4 s. The next 2 s hold 8 eighths: one measure of six, which leads
    // from measure 2 to 3, and 2 beats.
    EXPECT_NEAR(reaper::TimeMap2_timeToBeats(nullptr, 6, &measure, &numerator, &fromStart, nullptr),
                2, kExact);
    EXPECT_EQ(measure, 3);
    EXPECT_EQ(numerator, 6);
    EXPECT_NEAR(fromStart, 16, kExact);
    EXPECT_NEAR(reaper::TimeMap2_beatsToTime(nullptr, 0, &measure), 5.5, kExact);
    EXPECT_NEAR(reaper::TimeMap2_beatsToTime(nullptr, 16, nullptr), 6, kExact);
}

TEST_F(TempoMapTest, TheTempoEnvelopeIsTheMap)
{
    TrackEnvelope* envelope =
        reaper::GetTrackEnvelopeByName(reaper::GetMasterTrack(nullptr), "Tempo map");
    reaper::GetSetObjectState(envelope, "<TEMPOENVEX\nPT 0 60 1 262147\nPT 3 120 1\n>\n");

    // Three quarters at 60 take 3 s, two at 120 take 1 s.
    EXPECT_NEAR(reaper::TimeMap_QNToTime(5), 4, kExact);
    EXPECT_EQ(project().tempo.PositionAt(3).measure, 1);
}

// Would run into the time limit if adding a marker or a lookup took linear time.
TEST_F(TempoMapTest, HoldsAHundredThousandMarkers)
{
    constexpr int kMarkers = 100'000;
    for (int i = 0; i < kMarkers; ++i)
        AddAtBeat(i, i % 2 ? 60 : 120, true);
    // Each ramp averages 90, so a quarter lasts 60/90 s.
    EXPECT_NEAR(project().tempo.Marker(kMarkers - 1).seconds, (kMarkers - 1) * 60.0 / 90, 1e-4);
}

} // namespace
} // namespace standin
