/*
 * Nudges the envelope points inside a razor area upwards and checks which of them move, and that
 * the host's undo setting is the same afterwards.
 */
#include "project/envelopes/razor_span_nudge.h"

#include "tests/support/window_test.h"

namespace orvik {
namespace {

using namespace standin;
using RazorSpanNudge = WindowTest;

TEST_F(RazorSpanNudge, PointsInsideTheAreaRiseAndTheOptionsComeBack)
{
    Track& track = AddTrack(project());
    Envelope& pan = AddEnvelope(track, "<PANENV2", {{1.0, 0.0}, {2.0, 0.5}, {4.0, 0.0}});
    Envelope& mute = AddEnvelope(track, "<MUTEENV", {{1.5, 0.6}});
    AddRazorArea(pan, 0.5, 3.0);
    AddRazorArea(mute, 0.5, 3.0);
    host.config.Set("undomask", 0xFF);
    project().Changed();
    Settle();

    const std::vector<RazorArea> areas = BuildRazorCache();
    // Areas over the same span on two envelopes of a track become one area with two envelope
    // spans.
    ASSERT_EQ(areas.size(), 1U);
    NudgeRazorSpanPointsUp(areas.front());
    EXPECT_NEAR(pan.points[0].value, 0.02, 1e-9);
    EXPECT_NEAR(pan.points[1].value, 0.52, 1e-9);
    EXPECT_DOUBLE_EQ(pan.points[2].value, 0.0);
    EXPECT_EQ(host.config.Get("undomask"), 0xFF);

    RazorArea muteOnly = areas.front();
    std::erase_if(muteOnly.envelopes,
                  [&](const RazorEnvelopeSpan& span) { return span.envelope != mute.Handle(); });
    // With the pan span taken out, the mute point ends fully on at 1.0 rather than a small step
    // above 0.6.
    NudgeRazorSpanPointsUp(muteOnly);
    EXPECT_DOUBLE_EQ(mute.points[0].value, 1.0);
}

} // namespace
} // namespace orvik
