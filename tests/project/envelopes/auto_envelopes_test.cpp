#include "project/envelopes/auto_envelopes.h"

#include "api/function_lookup.h"
#include "core/actions.h"
#include "core/plugin_record.h"
#include "model/project/text/track_text.h"
#include "project/envelopes/one_visible_envelope.h"
#include "tests/support/dll_test.h"

namespace orvik {
namespace {

using standin::Envelope;
using standin::FindEnvelope;
using standin::Track;

constexpr int kSendVolumeCall = 0x10005;

/// Through the DLL, as the host tells it of a fader that the user moves.
class FaderEnvelopes : public standin::DllTest {
protected:
    void SetUp() override
    {
        // Something must be shown, or the refresh switches the track envelopes off.
        AddEnvelope(other, "<PANENV2", {{.time = 0, .value = 0}, {.time = 1, .value = 0.5}});
        StartExtension();
        project().NotifyTrackList();
        Tick();
        // Set last, because a fader move counts only for the track touched last.
        project().lastTouchedTrack = track.Handle();
    }

    // Looked up at each call and possibly null, as the envelope need not exist before the first
    // move.
    Envelope* Volume() { return FindEnvelope(track.envelopes, "<VOLENV2"); }

    Track& other = AddTrack(project(), "Other");
    Track& track = AddTrack(project(), "Touched");
};

TEST_F(FaderEnvelopes, AGhostFollowsTheFaderUntilItHasTwoPoints)
{
    track.SetVolume(0.5);
    Tick();
    ASSERT_TRUE(Volume() && Volume()->IsPresent());
    EXPECT_FALSE(Volume()->active);
    EXPECT_TRUE(Volume()->visible);
    ASSERT_EQ(Volume()->points.size(), 1U);
    EXPECT_DOUBLE_EQ(Volume()->points[0].value, 0.5);
    SaveScreenshot("ghost_volume_envelope");

    // One notification in four moves the point; the first counted as one.
    for (const double volume : {0.4, 0.3})
        track.SetVolume(volume);
    EXPECT_DOUBLE_EQ(Volume()->points[0].value, 0.5);
    // The fourth notification after 0.5, 0.4 and 0.3, so the point now moves to 0.25.
    track.SetVolume(0.25);
    Tick();
    ASSERT_EQ(Volume()->points.size(), 1U);
    EXPECT_DOUBLE_EQ(Volume()->points[0].value, 0.25);

    // A second point turns the ghost into an envelope in its own right, which becomes active.
    Volume()->InsertPoint({.time = 2, .value = 1});
    Volume()->Changed();
    Tick();
    EXPECT_TRUE(Volume()->active);
}

TEST_F(FaderEnvelopes, OnlyTheLastTouchedTrackAndARealChangeCount)
{
    project().lastTouchedTrack = other.Handle();
    track.SetVolume(0.5);
    EXPECT_FALSE(Volume() && Volume()->IsPresent());

    project().lastTouchedTrack = track.Handle();
    // The track is now the right one, so it is the toggle that keeps the ghost away.
    RunAction("ORVIK_TR_ENV_TOGGLE");
    track.SetVolume(0.4);
    EXPECT_FALSE(Volume() && Volume()->IsPresent());
}

TEST_F(FaderEnvelopes, AnEnvelopeThatTheUserDrewIsLeftAlone)
{
    Envelope& drawn =
        AddEnvelope(track, "<VOLENV2", {{.time = 0, .value = 1}, {.time = 1, .value = 0.2}});
    // Hidden, yet it has two points, so the fader must not treat it as a ghost and overwrite it.
    drawn.visible = false;
    drawn.Changed();
    Tick();
    track.SetVolume(0.5);
    Tick();
    ASSERT_EQ(drawn.points.size(), 2U);
    EXPECT_DOUBLE_EQ(drawn.points[1].value, 0.2);
    EXPECT_TRUE(drawn.active);
}

TEST_F(FaderEnvelopes, AParameterMovedWithAKeyHeldGetsAGhost)
{
    AddEffect(track, "Gain", {{.name = "Level", .value = 0.25}});
    // Without a key held the same move must leave no envelope behind.
    project().TouchParameter(track, 0, 0, 0.5);
    EXPECT_EQ(track.effects.effects[0]->FindParameterEnvelope(0), nullptr);

    const standin::HeldKeys held{VK_CONTROL};
    project().TouchParameter(track, 0, 0, 0.75);
    const Envelope* level = track.effects.effects[0]->FindParameterEnvelope(0);
    ASSERT_TRUE(level && level->IsPresent());
    EXPECT_TRUE(level->visible);
    EXPECT_FALSE(level->active);
}

TEST_F(FaderEnvelopes, AFaderMovedWhileTheHostRecordsChangesNothing)
{
    Envelope& pan =
        AddEnvelope(track, "<PANENV2", {{.time = 0, .value = 0}, {.time = 1, .value = 0.5}});
    pan.inOwnLane = false;
    pan.Changed();
    Tick();
    host.transport.Record();
    Tick();
    // What the track would be after the fader's own move alone.
    track.volume = 0.5;
    const std::string expected = standin::ChunkText(standin::WriteTrack(track));
    track.volume = 1;
    // The one extra change is the fader's own; a further edit by the extension would raise the
    // count above it.
    const int changes = project().StateChangeCount() + 1;

    track.SetVolume(0.5);
    Tick();
    EXPECT_EQ(standin::ChunkText(standin::WriteTrack(track)), expected);
    EXPECT_EQ(project().StateChangeCount(), changes);
}

/// The product's own copy, armed as the track panel does.
class SendTouch : public standin::WindowTest {
protected:
    void SetUp() override
    {
        // Points at a member of the fixture, which is initialised before SetUp runs.
        g_PluginRec = &record;
        RegisterAction("Toggle Track Envelopes", kTrackEnvelopesToggleId, ToggleState::On,
                       [](action_entry&) {});
        track.automationMode = 2;
        AddHardwareOutput(track);
        AddSend(track, AddTrack(project()), 0.5);
        AddSend(track, AddTrack(project()), 0.5);
    }

    /// As the host reports it, counting the hardware output first.
    void Report(int send, double volume)
    {
        // The hardware output takes index 0, so send 0 is reported as 1 and send 1 as 2.
        int index = send + 1;
        AutoAddTouchedEnvelope(kSendVolumeCall, track.Handle(), &index, &volume);
    }

    Envelope* SendVolume(int send) { return track.sends.at(send)->EnvelopeFor("<VOLENV"); }

    reaper::PluginRecord record = MakePluginRecord(host);
    Track& track = AddTrack(project(), "Sender");
};

TEST_F(SendTouch, ADragMakesTheSendsGhostAndTheModeComesBack)
{
    // Kept in an optional so that the key can be released in the middle of the test.
    std::optional<standin::HeldKeys> held{std::in_place, {VK_CONTROL}};
    ArmSendTouch(track.Handle());
    EXPECT_EQ(track.automationMode, 0);
    Report(0, 0.7);
    EXPECT_EQ(track.automationMode, 2);
    // The reported 0.7 must not stay on the send, which keeps the volume it had before the drag.
    EXPECT_DOUBLE_EQ(track.sends[0]->volume, 0.5);
    ASSERT_TRUE(SendVolume(0)->IsPresent());
    EXPECT_TRUE(SendVolume(0)->visible);
    EXPECT_FALSE(SendVolume(0)->active);
    // The second send stays without an envelope, which shows that the index was matched to the
    // right one.
    EXPECT_FALSE(SendVolume(1)->IsPresent());

    CompleteEnvelopeTouch();
    // Completing does nothing while the key is down, so the touch stays pending until the release
    // below.
    EXPECT_TRUE(g_EnvelopeTouch.pending);
    held.reset();
    CompleteEnvelopeTouch();
    EXPECT_EQ(track.automationMode, 2);
    EXPECT_FALSE(g_EnvelopeTouch.pending || g_EnvelopeTouch.sendArmed);
}

TEST_F(SendTouch, ABareClickGivesTheModeBack)
{
    {
        const standin::HeldKeys held{VK_CONTROL};
        ArmSendTouch(track.Handle());
        // Reports the volume that the send already has, so nothing was dragged and no ghost may
        // appear.
        Report(0, 0.5);
    }
    // The key was released with the block, so this call may finish the touch and forget its track.
    CompleteEnvelopeTouch();
    EXPECT_EQ(track.automationMode, 2);
    EXPECT_FALSE(SendVolume(0)->IsPresent());
    EXPECT_EQ(g_EnvelopeTouch.track, nullptr);
}

} // namespace
} // namespace orvik
