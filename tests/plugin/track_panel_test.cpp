/*
 * Drives the track panel with real clicks, keys and wheel messages and checks what the extension
 * makes of them. The fixture starts the extension and adds three tracks, and most tests change the
 * model, announce it with Changed, click a control through ClickOn and read the model back. Settle
 * stands between a change and the next step so that the panel has caught up before its controls
 * are located.
 */
#include "model/layout/track_panel.h"

#include "tests/support/dll_test.h"

namespace standin {
namespace {

constexpr int kRenameTrack = 40696;

struct TrackPanelTest : DllTest {
    TrackPanelTest()
    {
        StartExtension();
        for (int i = 0; i < 3; ++i)
            tracks.push_back(&AddTrack(project(), "Track " + std::to_string(i + 1)));
        project().Changed();
        Settle();
    }

    // The bounds are looked up at each call, so a test may change the layout between two clicks if
    // it settles first.
    void ClickOn(const Track& track, std::string_view control)
    {
        Click(PanelControlBounds(host, track, control).Center());
        Settle();
    }

    std::vector<Track*> tracks;
};

TEST_F(TrackPanelTest, SoloSolosTheTrackAloneUnlessAKeyIsHeld)
{
    // The solo is planted as 1, while a click on the button is expected to give 2, so the two
    // cannot be confused.
    tracks[0]->solo = 1;
    project().Changed();

    ClickOn(*tracks[1], "tcp.solo");
    EXPECT_EQ(tracks[1]->solo, 2);
    EXPECT_EQ(tracks[0]->solo, 0);

    {
        // The hold lasts to the end of the block, which makes the click after it a plain one.
        const HeldKeys ctrl{VK_CONTROL};
        ClickOn(*tracks[2], "tcp.solo");
    }
    EXPECT_EQ(tracks[2]->solo, 2);
    EXPECT_EQ(tracks[1]->solo, 2);

    // A plain click unsolos its track, and every other with it.
    ClickOn(*tracks[1], "tcp.solo");
    EXPECT_EQ(tracks[1]->solo, 0);
    EXPECT_EQ(tracks[2]->solo, 0);
}

TEST_F(TrackPanelTest, ASoloOnASelectedTrackSolosTheWholeSelection)
{
    tracks[0]->Select();
    tracks[1]->Select();
    // Soloed but not selected, so it must lose its solo when the selection gets one.
    tracks[2]->solo = 1;
    project().Changed();
    ClickOn(*tracks[0], "tcp.solo");
    EXPECT_EQ(tracks[0]->solo, 2);
    EXPECT_EQ(tracks[1]->solo, 2);
    EXPECT_EQ(tracks[2]->solo, 0);
}

TEST_F(TrackPanelTest, ArmingATrackDisarmsTheOthersUnlessAKeyIsHeld)
{
    tracks[0]->recordArmed = 1;
    project().Changed();
    ClickOn(*tracks[1], "tcp.recarm");
    EXPECT_EQ(tracks[1]->recordArmed, 1);
    EXPECT_EQ(tracks[0]->recordArmed, 0);
    {
        const HeldKeys ctrl{VK_CONTROL};
        ClickOn(*tracks[2], "tcp.recarm");
    }
    EXPECT_EQ(tracks[2]->recordArmed, 1);
    EXPECT_EQ(tracks[1]->recordArmed, 1);
}

TEST_F(TrackPanelTest, GrabbingTheVolumeFaderShowsItsEnvelopeAndHidesTheOthers)
{
    Envelope& volume = AddEnvelope(*tracks[0], "<VOLENV2", {{0.0, 1.0}});
    Envelope& pan = AddEnvelope(*tracks[0], "<PANENV2", {{0.0, 0.0}});
    volume.visible = false;
    pan.inOwnLane = false;
    project().Changed();
    Settle();
    // Were the pan envelope hidden already, finding it hidden at the end would prove nothing.
    ASSERT_TRUE(pan.visible);
    host.transport.Record();
    ClickOn(*tracks[0], "tcp.volume");
    EXPECT_FALSE(volume.visible) << "a recording keeps the tracks as they are";
    EXPECT_TRUE(pan.visible);

    host.transport.Stop();
    // The same click as during the recording, so the different result comes from the transport.
    ClickOn(*tracks[0], "tcp.volume");
    EXPECT_TRUE(volume.visible);
    EXPECT_FALSE(pan.visible);
}

TEST_F(TrackPanelTest, FolderCompactCyclesAndHeldKeysCompactOnce)
{
    Track& folder = *tracks[0];
    folder.folderDepth = 1;
    project().Changed();
    Settle();
    ClickOn(folder, "tcp.foldercomp");
    // Plain clicks go from 0 straight to 2 and back; the middle state 1 is reached with a key
    // held.
    EXPECT_EQ(folder.folderCompact, 2);
    ClickOn(folder, "tcp.foldercomp");
    EXPECT_EQ(folder.folderCompact, 0);
    {
        const HeldKeys shift{VK_SHIFT};
        ClickOn(folder, "tcp.foldercomp");
    }
    EXPECT_EQ(folder.folderCompact, 1);
}

TEST_F(TrackPanelTest, AClickOnTheSendListLeavesTheAutomationModeAsItWas)
{
    AddSend(*tracks[0], *tracks[1]);
    tracks[0]->automationMode = 1;
    project().Changed();
    Settle();
    // Drops the messages of the set-up, so that the count below covers this click alone.
    frame().trackPanel.ClearReceivedInput();
    ClickOn(*tracks[0], "tcp.sendlist");
    Tick(2);
    EXPECT_EQ(tracks[0]->automationMode, 1);
    // Once at once, to start the host's drag, and once more on its way.
    EXPECT_EQ(std::ranges::count(frame().trackPanel.ReceivedInput(), WM_LBUTTONDOWN,
                                 &InputMessage::message),
              2);
}

TEST_F(TrackPanelTest, GrabbingAFaderShowsItsEnvelopeAsAGhost)
{
    // Placed on a track that the loop does not click, so that tracks[0] starts without envelopes
    // and the ghosts found there are new.
    AddEnvelope(*tracks[2], "<PANENV2", {{.time = 0, .value = 0}, {.time = 1, .value = 0.5}});
    Track& track = *tracks[0];
    track.volume = 0.5;
    track.pan = -0.25;
    project().Changed();
    Settle();

    // The values repeat the volume and pan set above, as a ghost's single point must sit where its
    // fader stands.
    const struct {
        std::string_view control;
        std::string_view keyword;
        double value;
    } kFaders[] = {{"tcp.volume", "<VOLENV2", 0.5}, {"tcp.pan", "<PANENV2", -0.25}};
    for (const auto& [control, keyword, value] : kFaders) {
        ClickOn(track, control);
        const Envelope* ghost = FindEnvelope(track.envelopes, keyword);
        ASSERT_TRUE(ghost && ghost->IsPresent()) << keyword;
        EXPECT_TRUE(ghost->visible);
        EXPECT_FALSE(ghost->active);
        // Guards the access to the first point in the next line.
        ASSERT_EQ(ghost->points.size(), 1U);
        EXPECT_DOUBLE_EQ(ghost->points[0].value, value);
    }
}

TEST_F(TrackPanelTest, DraggingASendOnTheSendListGivesItAGhost)
{
    // An envelope must be shown somewhere, or the track envelopes switch off.
    AddEnvelope(*tracks[2], "<PANENV2", {{.time = 0, .value = 0}, {.time = 1, .value = 0.5}});
    Send& send = AddSend(*tracks[0], *tracks[1], 0.5);
    tracks[0]->automationMode = 2;
    project().Changed();
    Settle();

    MoveMouse(PanelControlBounds(host, *tracks[0], "tcp.sendlist").Center());
    PressMouse();
    Settle();
    // Plays the drag: the volume changes while the button is down. The track's mode and the send's
    // volume are expected back at 2 and 0.5 afterwards.
    send.SetVolume(0.8);
    ReleaseMouse();
    Settle();
    Tick();

    const Envelope* ghost = send.EnvelopeFor("<VOLENV");
    ASSERT_TRUE(ghost && ghost->IsPresent());
    EXPECT_TRUE(ghost->visible);
    EXPECT_FALSE(ghost->active);
    EXPECT_DOUBLE_EQ(send.volume, 0.5);
    EXPECT_EQ(tracks[0]->automationMode, 2);
}

TEST_F(TrackPanelTest, TheFolderButtonMovesEnvelopesOffTheItems)
{
    Envelope& volume = AddEnvelope(*tracks[0], "<VOLENV2", {{0.0, 1.0}});
    volume.inOwnLane = false;
    tracks[0]->folderDepth = 1;
    project().Changed();
    Settle();
    ClickOn(*tracks[0], "tcp.folder");
    EXPECT_TRUE(volume.inOwnLane);
    // The click must not act as the host's folder button as well, which would change the depth.
    EXPECT_EQ(tracks[0]->folderDepth, 1);
}

TEST_F(TrackPanelTest, ANameTypedForOneTrackGoesToTheSelection)
{
    for (Track* track : tracks)
        track->Select();
    project().lastTouchedTrack = tracks[0]->Handle();
    project().Changed();
    RunCommand(kRenameTrack);
    SetWindowTextW(frame().trackPanel.RenameField(), L"Drums");
    // Taking the focus from the field is what commits the name; no Enter key is sent.
    SetFocus(ArrangeView());
    Settle();
    for (Track* track : tracks)
        EXPECT_EQ(track->name, "Drums");

    // No text is entered this time, so leaving the field must keep the name the track has.
    tracks[2]->Select(false);
    project().Changed();
    RunCommand(kRenameTrack);
    SetFocus(ArrangeView());
    Settle();
    EXPECT_EQ(tracks[1]->name, "Drums");
}

TEST_F(TrackPanelTest, TheWheelScrollsSmoothlyUnlessShiftIsHeld)
{
    // Gives the list more height than the panel shows, without which there would be nothing to
    // scroll.
    for (int i = 0; i < 20; ++i)
        AddTrack(project());
    project().Changed();
    Settle();
    HWND panel = frame().trackPanel.Handle();
    // Returns how many messages reached the panel: 0 if the wheel was taken over on the way, 1 if
    // the host got it. The low word carries the keys and the high word the negative turn.
    const auto turnTowardsTheUser = [&](WORD keys) {
        frame().trackPanel.ClearReceivedInput();
        SendMessageW(panel, WM_MOUSEWHEEL, MAKEWPARAM(keys, -WHEEL_DELTA), 0);
        return frame().trackPanel.ReceivedInput().size();
    };
    EXPECT_EQ(turnTowardsTheUser(0), 0u);
    // The scroll is spread over several ticks, so the position is read after it had time to move.
    Tick(16);
    EXPECT_GT(host.layout.Scroll(Axis::Vertical).position, 0);
    EXPECT_EQ(turnTowardsTheUser(MK_SHIFT), 1u);
}

} // namespace
} // namespace standin
