/*
 * Runs the extension in the test host to check that one track envelope at a time stays visible
 * over the media, and that two toggle actions hide and show track and take envelopes separately.
 * Each test arranges envelopes first, then starts the extension and ticks once, which lets the
 * refresh choose the envelope to keep; actions and further ticks follow. A ghost is an inactive
 * envelope, and hiding one may remove it from its track altogether, so tests look such envelopes
 * up again rather than use the old reference.
 */
#include "model/actions.h"
#include "model/project/text/track_text.h"
#include "tests/support/dll_test.h"

namespace standin {
namespace {

class OneVisibleEnvelope : public DllTest {
protected:
    Envelope& AddOverMedia(std::string_view keyword)
    {
        Envelope& envelope =
            AddEnvelope(track, keyword, {{.time = 0, .value = 1}, {.time = 1, .value = 0.5}});
        // Fields written directly must be followed by Changed, which tells the host of the edit.
        envelope.inOwnLane = false;
        envelope.Changed();
        return envelope;
    }

    // Members are initialised in this order: the track has to exist before its envelopes, and pan
    // is added after volume so that it has the higher index.
    Track& track = AddTrack(project(), "Track");
    Envelope& volume = AddOverMedia("<VOLENV2");
    Envelope& pan = AddOverMedia("<PANENV2");
    Envelope& takeVolume =
        AddEnvelope(*AddAudioItem(track, 0, 2).takes.at(0), "<VOLENV", {{.time = 0, .value = 1}});
};

TEST_F(OneVisibleEnvelope, TheHigherIndexStaysAndTheToggleHidesAndShowsIt)
{
    StartExtension();
    Tick();
    EXPECT_FALSE(volume.visible);
    EXPECT_TRUE(pan.visible);
    EXPECT_TRUE(IsOn("ORVIK_TR_ENV_TOGGLE"));
    EXPECT_TRUE(IsOn("ORVIK_TK_ENV_TOGGLE"));

    RunAction("ORVIK_TR_ENV_TOGGLE");
    EXPECT_FALSE(pan.visible || volume.visible);
    EXPECT_TRUE(takeVolume.visible);
    // The toggle brings back the envelope it hid, not the one the refresh had hidden before.
    RunAction("ORVIK_TR_ENV_TOGGLE");
    EXPECT_TRUE(pan.visible);
    EXPECT_FALSE(volume.visible);
    EXPECT_TRUE(takeVolume.visible);

    RunAction("ORVIK_TK_ENV_TOGGLE");
    EXPECT_FALSE(takeVolume.visible);
    EXPECT_FALSE(IsOn("ORVIK_TK_ENV_TOGGLE"));
    EXPECT_TRUE(pan.visible);
    RunAction("ORVIK_TK_ENV_TOGGLE");
    EXPECT_TRUE(takeVolume.visible);
}

TEST_F(OneVisibleEnvelope, TheSelectedOneStays)
{
    // Volume has the lower index, so it can stay only because it is selected.
    project().selectedEnvelope = volume.Handle();
    StartExtension();
    Tick();
    EXPECT_TRUE(volume.visible);
    EXPECT_FALSE(pan.visible);
}

TEST_F(OneVisibleEnvelope, AGhostThatIsHiddenGoesUnlessItHoldsAnAutomationItem)
{
    // Each becomes a ghost: inactive, with a single point left.
    for (Envelope* envelope : {&volume, &pan}) {
        envelope->active = false;
        envelope->points.resize(1);
        envelope->Changed();
    }
    // The automation item is what keeps volume present after it is hidden; pan has none and is
    // removed by the toggle below.
    AddAutomationItem(volume, 0, 1);
    StartExtension();
    Tick();
    EXPECT_TRUE(pan.visible);
    EXPECT_FALSE(volume.visible);
    EXPECT_TRUE(volume.IsPresent());

    RunAction("ORVIK_TR_ENV_TOGGLE");
    const Envelope* removed = FindEnvelope(track.envelopes, "<PANENV2");
    EXPECT_TRUE(!removed || !removed->IsPresent());
}

TEST_F(OneVisibleEnvelope, AGhostOfATakeIsOnlyHidden)
{
    Item& item = *track.items.at(0);
    takeVolume.active = false;
    takeVolume.Changed();
    StartExtension();
    Tick();

    RunAction("ORVIK_TK_ENV_TOGGLE");
    // The take's ghost must still exist after hiding, unlike a track's, so its presence is
    // asserted before its visibility is read.
    const Envelope* hidden = FindEnvelope(item.takes.at(0)->envelopes, "<VOLENV");
    ASSERT_TRUE(hidden && hidden->IsPresent());
    EXPECT_FALSE(hidden->visible);
}

TEST_F(OneVisibleEnvelope, AProjectWithNothingShownSwitchesBothOff)
{
    for (Envelope* envelope : {&volume, &pan, &takeVolume}) {
        envelope->visible = false;
        envelope->Changed();
    }
    StartExtension();
    Tick();
    for (const std::string_view toggle : {"ORVIK_TR_ENV_TOGGLE", "ORVIK_TK_ENV_TOGGLE"}) {
        EXPECT_FALSE(IsOn(toggle));
        const std::optional<Action> action = FindAction(host.registrations, toggle);
        ASSERT_TRUE(action);
        // The off state has to reach the toolbar button as well, hence the refresh request for the
        // action's id.
        EXPECT_THAT(host.toolbarRefreshes, testing::Contains(action->id)) << toggle;
    }
}

TEST_F(OneVisibleEnvelope, AGhostOfASendComesToLifeAndItsSendGoesToZeroDecibels)
{
    Track& bus = AddTrack(project(), "Bus");
    AddHardwareOutput(track);
    // Two equal sends and an output make a mistaken index show: only the send that owns the ghost
    // may go from 0.5 to 1.0, which is zero decibels.
    AddSend(track, bus, 0.5);
    AddSend(track, bus, 0.5);
    Envelope& ghost = AddEnvelope(*track.sends.at(1), "<VOLENV",
                                  {{.time = 0, .value = 1}, {.time = 1, .value = 0.5}});
    ghost.active = false;
    ghost.Changed();
    StartExtension();
    Tick();

    const auto sendVolume = [&](int send) { return track.sends.at(send)->EnvelopeFor("<VOLENV"); };
    EXPECT_TRUE(sendVolume(1)->active);
    EXPECT_EQ(sendVolume(1)->volumeType, 1);
    EXPECT_DOUBLE_EQ(track.sends.at(1)->volume, 1.0);
    EXPECT_DOUBLE_EQ(track.sends.at(0)->volume, 0.5);
    EXPECT_DOUBLE_EQ(track.hardwareOutputs.at(0)->volume, 1.0);
}

TEST_F(OneVisibleEnvelope, HidingGhostsSettlesAndThenWritesNothing)
{
    Track& bus = AddTrack(project(), "Bus");
    Envelope& sendGhost =
        AddEnvelope(AddSend(track, bus, 0.5), "<VOLENV", {{.time = 0, .value = 1}});
    sendGhost.active = false;
    takeVolume.active = false;
    for (Envelope* envelope : {&sendGhost, &takeVolume})
        envelope->Changed();
    StartExtension();
    Tick();
    ASSERT_TRUE(sendGhost.visible);
    // An edit elsewhere runs the refresh again, which finds every envelope and mark as it left
    // them.
    bus.name = "Drums";
    project().Changed();
    // The count is taken after the edit, so just the writes of the refresh itself could raise it.
    const std::uint64_t afterEdit = project().WriteCount();
    Tick();
    EXPECT_EQ(project().WriteCount(), afterEdit);

    RunAction("ORVIK_TR_ENV_TOGGLE");
    RunAction("ORVIK_TK_ENV_TOGGLE");
    // Once, for the toggles' own edits; it marks the first envelope, as none is shown.
    Tick();
    const Envelope* removed = track.sends.at(0)->EnvelopeFor("<VOLENV");
    EXPECT_TRUE(!removed || !removed->IsPresent())
        << "a send's ghost goes from the receiving track";
    const auto chunks = [&] {
        std::vector<std::string> texts;
        for (const auto& each : project().Tracks())
            texts.push_back(ChunkText(WriteTrack(*each)));
        return texts;
    };
    const std::vector<std::string> before = chunks();
    const int changes = project().StateChangeCount();
    const std::uint64_t writes = project().WriteCount();

    // Equal text alone would not reveal an envelope rewritten with the same content; the state
    // change and write counts do.
    Tick(100);
    EXPECT_EQ(chunks(), before);
    EXPECT_EQ(project().StateChangeCount(), changes);
    EXPECT_EQ(project().WriteCount(), writes);
}

} // namespace
} // namespace standin
