/*
 * Two tracks send to one bus, and only the send volume envelope of the selected sender may become
 * visible, in a lane of its own.
 */
#include "project/envelopes/send_envelopes.h"

#include "tests/support/host_test.h"

namespace orvik {
namespace {

using SendEnvelopes = standin::HostTest;

TEST_F(SendEnvelopes, OnlyThoseOfSelectedSendersAreShown)
{
    standin::Track& bus = AddTrack(project());
    for (const bool selected : {false, true}) {
        standin::Track& sender = AddTrack(project());
        sender.Select(selected);
        auto& envelope = AddEnvelope(AddSend(sender, bus), "<VOLENV", {{.time = 0, .value = 1}});
        // Both start hidden and outside a lane, so the result cannot come from defaults.
        envelope.visible = envelope.inOwnLane = false;
    }
    // The bus must keep its identity through the change.
    const auto guid = bus.guid;

    ShowSendVolumeEnvelopes();

    EXPECT_FALSE(bus.receives[0]->EnvelopeFor("<VOLENV")->visible);
    EXPECT_TRUE(bus.receives[1]->EnvelopeFor("<VOLENV")->visible);
    EXPECT_TRUE(bus.receives[1]->EnvelopeFor("<VOLENV")->inOwnLane);
    EXPECT_TRUE(bus.guid == guid);
}

} // namespace
} // namespace orvik
