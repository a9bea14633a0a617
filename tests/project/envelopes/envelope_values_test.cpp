/*
 * Checks the envelope model against worked numbers: curve shapes, the mapping between a value and
 * its place in the lane, point lookups by project time, and the way back from an envelope to its
 * send, effect parameter or take. The tests add envelopes to the test host, build models from
 * their handles and compare the answers; where a free function takes the same handle, it must
 * agree with the model. Take envelopes store their points in the take's own time, so the item's
 * start and playrate enter into every project time expected of them.
 */
#include "project/envelopes/envelope_model.h"
#include "tests/support/host_test.h"

namespace orvik {
namespace {

using namespace standin;
using testing::FieldsAre;

constexpr std::nullopt_t kNone = std::nullopt;

struct EnvelopeValues : HostTest {
    Track& track = AddTrack(project());

    /// On an item from 10 to 20 s that plays twice as fast.
    Envelope& AddTakeEnvelope(std::string_view keyword, std::vector<EnvelopePoint> points)
    {
        // A point stored at time t lies at 10 + t / 2 in the project, so one at 6.0 is found at
        // 13.0.
        Take& take = *AddAudioItem(track, 10.0, 10.0).ActiveTake();
        take.playrate = 2.0;
        return AddEnvelope(take, keyword, std::move(points));
    }
};

TEST_F(EnvelopeValues, EachShapeHasItsCurve)
{
    // The segment runs from 0.0 at 1 s to 1.0 at 3 s. With t as the fraction covered, time 1.5
    // gives t = 0.25, and the slow start and end yields 3t² - 2t³ = 0.15625. At t = 0.5 the fast
    // start gives 1 - (1 - t)³ = 0.875 and the fast end t³ = 0.125. Times before the first or
    // after the last point take that point's value.
    const struct {
        PointShape shape;
        double tension;
        double time;
        double value;
    } cases[] = {
        {PointShape::Linear, 0.0, 2.0, 0.5},           {PointShape::Square, 0.0, 2.9, 0.0},
        {PointShape::SlowStartEnd, 0.0, 1.5, 0.15625}, {PointShape::FastStart, 0.0, 2.0, 0.875},
        {PointShape::FastEnd, 0.0, 2.0, 0.125},        {PointShape::Bezier, 0.0, 1.5, 0.25},
        {PointShape::Bezier, 1.0, 2.75, 0.125},        {PointShape::Bezier, -1.0, 1.25, 0.875},
        {PointShape::Linear, 0.0, 0.0, 0.0},           {PointShape::Square, 0.0, 3.0, 1.0},
        {PointShape::Linear, 0.0, 9.0, 1.0},
    };
    EnvelopeModel model{AddEnvelope(track, "<PANENV2", {{1.0, 0.0}, {3.0, 1.0}}).Handle()};
    for (const auto& [shape, tension, time, value] : cases) {
        // The earlier point's shape and tension govern the segment up to the next point. The time
        // and value left out here must stay as they were, or the expected numbers would not hold.
        model.SetPoint(0, {.shape = shape, .tension = tension});
        EXPECT_NEAR(model.ValueAt(time), value, 1e-9) << static_cast<int>(shape) << " at " << time;
    }

    // Two points at one time make a jump: the one with the later index gives the value there and
    // starts the next segment, so 2.5 lies halfway from 0.8 to 1.0.
    model.InsertPoint(2, {.time = 2.0, .value = 0.2});
    model.InsertPoint(3, {.time = 2.0, .value = 0.8});
    EXPECT_DOUBLE_EQ(model.ValueAt(2.0), 0.8);
    EXPECT_DOUBLE_EQ(model.ValueAt(2.5), 0.9);
}

TEST_F(EnvelopeValues, TheModelsCurveIsTheHostsOnAFaderScaledTake)
{
    // The points fall at 11 and 13 s of the project, so the times sampled below lie before,
    // between and after them.
    Envelope& volume = AddTakeEnvelope("<VOLENV", {{2.0, 0.1}, {6.0, 1.5}});
    volume.volumeType = 1;
    const EnvelopeModel model{volume.Handle()};
    EXPECT_DOUBLE_EQ(model.GetPoint(1)->time, 13.0);
    EXPECT_NEAR(model.GetPoint(1)->value, 1.5, 1e-9);
    for (const double time : {10.5, 11.5, 12.5, 13.5})
        EXPECT_NEAR(model.ValueAt(time, true), model.ValueAt(time), 1e-9) << time;
}

TEST_F(EnvelopeValues, ModelAndHandleAgreeOnWhereAValueLiesInItsLane)
{
    host.config.Set("volenvrange", 4);
    host.config.Set("pitchenvrange", 0x0218);
    host.config.Set("tempoenvmin", 20);
    host.config.Set("tempoenvmax", 300);
    Envelope& volume = AddEnvelope(track, "<VOLENV2", {});
    volume.volumeType = 0;
    TrackEnvelope* pitch = AddTakeEnvelope("<PITCHENV", {}).Handle();

    // Pan and tempo are linear over their range: 90 in 20 to 300 is 70 / 280 = 0.25. The volume
    // lane has 1.0 in its middle and a linear half on either side, so 2.5, halfway from 1 to 4,
    // lies at 0.75.
    const struct {
        TrackEnvelope* envelope;
        double value;
        double position;
    } cases[] = {
        {AddEnvelope(track, "<PANENV2", {}).Handle(), -0.5, 0.25},
        {AddEnvelope(track, "<MUTEENV", {}).Handle(), 0.2, 0.2},
        {volume.Handle(), 0.5, 0.25},
        {volume.Handle(), 2.5, 0.75},
        {pitch, 12.0, 0.75},
        {GetTempoMapEnvelope(), 90.0, 0.25},
    };
    for (const auto& [envelope, value, position] : cases) {
        const EnvelopeModel model{envelope};
        EXPECT_DOUBLE_EQ(model.ValueToNormalized(value), position);
        EXPECT_DOUBLE_EQ(EnvelopeValueToNormalized(envelope, value), position);
        EXPECT_DOUBLE_EQ(model.NormalizedToValue(position), value);
        // Values beyond the range are held at the edge of the lane.
        EXPECT_EQ(model.ValueToNormalized(1e6), 1.0);
    }
    EXPECT_EQ(EnvelopeModel{pitch}.SnapPitchValue(-1.3), -1.5);
}

TEST(EnvelopeScale, RangesOfNoWidthGiveNumbers)
{
    EXPECT_EQ(EnvelopeScale{}.ToNormalized(1.0), 0.5);
    // The lower half has no width here, so plain division would be 0 / 0; the centre's own
    // position is expected instead.
    EXPECT_EQ((EnvelopeScale{{.min = 0.0, .max = 1.0, .centre = 0.0}}.ToNormalized(0.0)), 0.5);
    EXPECT_EQ((EnvelopeScale{{}, EnvelopeScale::Layout::Linear}.ToNormalized(1.0)), 0.0);
}

TEST_F(EnvelopeValues, LookupsGoByTheProjectsTimeAtAnyPlayrate)
{
    // Both envelopes have their points at 11, 12 and 13 s of the project, which lets one set of
    // expectations serve for both.
    for (const Envelope* envelope : {&AddEnvelope(track, "<PANENV2", {{11.0}, {12.0}, {13.0}}),
                                     &AddTakeEnvelope("<PANENV", {{2.0}, {4.0}, {6.0}})}) {
        SCOPED_TRACE(envelope->openingLine);
        const EnvelopeModel model{envelope->Handle()};
        const double offset = model.GetItemPosition();
        EXPECT_EQ(model.FindPointBefore(11.0, offset), kNone);
        // Before and after are strict: a point exactly at the given time is passed over.
        EXPECT_EQ(model.FindPointBefore(12.0, offset), 0);
        EXPECT_EQ(FindTakeEnvelopePointBefore(envelope->Handle(), 12.5), 1);
        EXPECT_EQ(model.FindPointAfter(10.5, offset), 0);
        EXPECT_EQ(model.FindPointAfter(12.0, offset), 2);
        EXPECT_EQ(model.FindPointAfter(13.0, offset), kNone);
        EXPECT_EQ(model.FindPointNearTime(10.9999995, 0.0), 0);
        EXPECT_EQ(model.FindPointNearTime(11.9999995, 0.0), 1);
        EXPECT_EQ(model.FindPointNearTime(12.0000005, 0.0), 1);
        EXPECT_EQ(model.FindPointNearTime(11.1, 0.0), kNone);
        // Halfway between two points the earlier one wins.
        EXPECT_EQ(model.FindNearestPoint(11.5), 0);
        EXPECT_EQ(model.FindNearestPoint(11.6), 1);
        EXPECT_THAT(model.GetPointRange({11.5, 13.0}), FieldsAre(1, 2));
        EXPECT_THAT(model.GetPointRange({11.2, 11.8}), FieldsAre(kNone, kNone));
    }
}

TEST_F(EnvelopeValues, SendsAndEffectParametersAreTracedBack)
{
    const Envelope& output = AddEnvelope(AddHardwareOutput(track), "<VOLENV", {});
    AddHardwareOutput(track);
    AddSend(track, AddTrack(project()));
    // Hardware outputs are numbered ahead of the sends: two outputs and one earlier send make this
    // one index 3.
    const Envelope& send = AddEnvelope(AddSend(track, AddTrack(project())), "<PANENV", {});
    EXPECT_EQ(EnvelopeModel{output.Handle()}.GetSendIndex(), 0);
    EXPECT_EQ(EnvelopeModel{send.Handle()}.GetSendIndex(), 3);

    AddEffect(track, "Filter", {{.name = "Wet"}, {.name = "Cutoff", .range = {20.0, 80.0, 50.0}}});
    TrackEnvelope* cutoff = AddEnvelope(track.effects, 0, 1, {}).Handle();
    EXPECT_EQ(EnvelopeModel{cutoff}.GetFxParamIndex(), 1);
    EXPECT_EQ(GetEnvelopeMaxValue(cutoff), 80.0);

    TrackEnvelope* takePan = AddTakeEnvelope("<PANENV", {}).Handle();
    EXPECT_EQ(FindEnvelopeParentTrack(takePan), nullptr);
    EXPECT_EQ(FindEnvelopeOwnerTrack(takePan), track.Handle());
    EXPECT_EQ(FindTakeOfEnvelope(takePan).kind, EnvelopeType::Pan);
}

TEST_F(EnvelopeValues, BuildingAModelCostsTheSameInALargeProject)
{
    const auto callsToBuild = [&] {
        // The envelopes go on the newest track, so a search through the tracks from the front
        // would need more host calls once the project has grown.
        Track& last = AddTrack(project());
        const std::uint64_t before = host.calls.Count();
        const EnvelopeModel ofTrack{AddEnvelope(last, "<PANENV2", {{0.0}}).Handle()};
        const EnvelopeModel ofTake{
            AddEnvelope(*AddAudioItem(last, 0.0, 1.0).ActiveTake(), "<PANENV", {{0.0}}).Handle()};
        return host.calls.Count() - before;
    };
    const std::uint64_t inSmallProject = callsToBuild();
    for (int count = 0; count < 100; ++count)
        AddAudioItem(AddTrack(project()), 0.0, 1.0);
    EXPECT_EQ(callsToBuild(), inSmallProject);
}

} // namespace
} // namespace orvik
