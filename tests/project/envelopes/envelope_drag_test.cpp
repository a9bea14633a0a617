/*
 * Vertical drags are replayed on a model and the host's points are checked afterwards. A drag
 * moves either the segment at a given time or the points inside razor areas, which first receive
 * edge points so that the rest of the curve stays put. Each delta is the distance from the start
 * of the drag, as a fraction of the value range, so moves replace one another instead of adding
 * up. Take envelopes run through the same cases with a playrate of 2 to cover the conversion of
 * times.
 */
#include "project/envelopes/envelope_model.h"
#include "project/razor/razor_cache.h"
#include "tests/project/envelopes/point_matchers.h"
#include "tests/support/host_test.h"

namespace orvik {
namespace {

using namespace standin;

struct EnvelopeDragging : HostTest {
    EnvelopeDragging() { host.config.Set("envtranstime", 0.01); }

    Envelope& AddTakePan(std::vector<EnvelopePoint> points)
    {
        Take& take = *AddAudioItem(track, 10.0, 10.0).ActiveTake();
        take.playrate = 2.0;
        return AddEnvelope(take, "<PANENV", std::move(points));
    }

    static void DragSegmentAt(const Envelope& envelope, double time, double delta)
    {
        EnvelopeModel model{envelope.Handle()};
        model.SetSegmentMode(true);
        model.BeginSegmentDrag(time);
        // Overshoots far beyond the range first. The next move must start from the original
        // values, not from the clamped ones.
        model.DragVertically(5.0);
        model.DragVertically(delta);
    }

    static void DragAreas(const Envelope& envelope, std::initializer_list<double> moves)
    {
        // The areas are read from this cache, so it has to be rebuilt after a test adds them and
        // before the model drags.
        g_RazorCache = BuildRazorCache();
        EnvelopeModel model{envelope.Handle()};
        model.SetTakeEnvelopeDrag(model.IsTakeEnvelope());
        for (const double delta : moves)
            model.DragVertically(delta);
    }

    Track& track = AddTrack(project());
};

TEST_F(EnvelopeDragging, ASegmentMovesItsOwnPointsFromWhereTheyWere)
{
    // Pan spans 2, so a delta of 0.1 moves a point by 0.2. Before the first point or after the
    // last only that point moves, and a time exactly on a point takes the segment to its right.
    const std::pair<double, std::vector<double>> cases[] = {
        {10.5, {0.2, 0.5, -0.5}},
        {11.5, {0.2, 0.7, -0.5}},
        {12.0, {0.0, 0.7, -0.3}},
        {14.0, {0.0, 0.5, -0.3}},
    };
    for (const auto& [time, values] : cases) {
        Envelope& ofTrack =
            AddEnvelope(AddTrack(project()), "<PANENV2", {{11.0, 0.0}, {12.0, 0.5}, {13.0, -0.5}});
        // The take's points fall at the same project times: 10 + 2.0 / 2 = 11.0.
        for (const Envelope* pan : {&ofTrack, &AddTakePan({{2.0, 0.0}, {4.0, 0.5}, {6.0, -0.5}})}) {
            DragSegmentAt(*pan, time, 0.1);
            EXPECT_THAT(ValuesOf(*pan), AreNear(values)) << pan->openingLine << " at " << time;
        }
    }
}

TEST_F(EnvelopeDragging, MuteJumpsAndVolumeFollowsTheFader)
{
    const Envelope& mute = AddEnvelope(track, "<MUTEENV", {{1.0, 1.0}});
    // Mute knows only two values, so the slightest downward move goes all the way to 0.
    DragSegmentAt(mute, 2.0, -0.001);
    EXPECT_THAT(ValuesOf(mute), AreNear({0.0}));

    Envelope& volume = AddEnvelope(track, "<VOLENV2", {{1.0, 2.0}});
    volume.volumeType = 1;
    DragSegmentAt(volume, 2.0, -0.5);
    EXPECT_NEAR(volume.ToScaled(volume.points[0].value), volume.ToScaled(2.0) / 2.0, 1e-6);
}

TEST_F(EnvelopeDragging, AnAreaGetsItsEdgePointsOnceAndThenMovesAlone)
{
    Envelope& pan = AddEnvelope(track, "<PANENV2", {{0.0, 0.0}});
    AddRazorArea(pan, 2.0, 4.0);
    host.config.Set("projsellock", 0x4004);

    // The first move only inserts points 0.01 to either side of both edges. A new drag then finds
    // them in place and moves the inner two by 0.25 * 2 = 0.5.
    DragAreas(pan, {0.1});
    EXPECT_THAT(TimesOf(pan), AreNear({0.0, 1.99, 2.01, 3.99, 4.01}));
    EXPECT_THAT(ValuesOf(pan), testing::Each(0.0));

    DragAreas(pan, {0.1, 0.2, 0.25});
    EXPECT_THAT(ValuesOf(pan), AreNear({0.0, 0.0, 0.5, 0.5, 0.0}));
}

TEST_F(EnvelopeDragging, EdgePointsOfATakeAllowForItsPlayrate)
{
    const Envelope& pan = AddTakePan({{0.0, 0.0}});
    AddRazorArea(track, 12.0, 14.0);
    DragAreas(pan, {0.1, 0.2, 0.25});
    // The area's start is (12 - 10) * 2 = 4 in take time, and the 0.01 margin doubles to 0.02 as
    // well.
    EXPECT_THAT(TimesOf(pan), AreNear({0.0, 3.98, 4.02, 7.98, 8.02}));
    EXPECT_THAT(ValuesOf(pan), AreNear({0.0, 0.0, 0.5, 0.5, 0.0}));
}

TEST_F(EnvelopeDragging, EachAreaOfATakeKeepsItsOwnValuesAndStopsAtTheItemsEnd)
{
    // The item ends at 20. The margin past 19.995 would reach 20.005, so both ends leave no room
    // for an outer point, and the second area gets three edge points instead of four.
    for (const double end : {19.995, 25.0}) {
        const Envelope& pan = AddTakePan({{0.0, 0.0, point_shape::kSquare}, {10.0, -0.5}});
        track.razorAreas.clear();
        AddRazorArea(track, 11.0, 12.0);
        AddRazorArea(track, 18.0, end);
        DragAreas(pan, {0.1, 0.2, 0.1});
        EXPECT_THAT(ValuesOf(pan), AreNear({0.0, 0.0, 0.2, 0.2, 0.0, -0.5, -0.5, -0.3, -0.3}))
            << end;
    }
}

} // namespace
} // namespace orvik
