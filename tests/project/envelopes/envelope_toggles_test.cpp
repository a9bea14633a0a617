/*
 * Refreshing envelope visibility registers models for shown envelopes. While one is being dragged,
 * the refresh is only noted as pending, and a later call completes it.
 */
#include "project/envelopes/envelope_toggles.h"

#include "project/envelopes/envelope_registry.h"
#include "tests/support/host_test.h"

namespace orvik {
namespace {

using EnvelopeToggles = standin::HostTest;

TEST_F(EnvelopeToggles, ARefreshWaitsForTheDragOfAShownEnvelope)
{
    standin::Track& track = AddTrack(project());
    TrackEnvelope* envelope =
        AddEnvelope(track, "<VOLENV2", {{.time = 0, .value = 1}, {.time = 1, .value = 0.5}})
            .Handle();
    RefreshEnvelopeVisibility();
    EnvelopeModel* dragged = FindRegisteredEnvelopeModel(envelope);
    ASSERT_NE(dragged, nullptr);
    dragged->SetDragState(DragState::Dragging);

    RefreshEnvelopeVisibility();
    EXPECT_TRUE(IsEnvelopeRefreshPending());
    // The pointer must stay the same: replacing the model in mid-drag would lose the state of the
    // drag.
    EXPECT_EQ(FindRegisteredEnvelopeModel(envelope), dragged);
    EXPECT_TRUE(dragged->IsDragActive());

    dragged->SetDragState(DragState::Idle);
    // Going idle does not run the refresh here; this call does, and it clears the pending flag.
    RefreshEnvelopeVisibility();
    EXPECT_FALSE(IsEnvelopeRefreshPending());
    EXPECT_NE(FindRegisteredEnvelopeModel(envelope), nullptr);
}

} // namespace
} // namespace orvik
