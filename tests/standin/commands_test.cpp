/*
 * Checks that callbacks registered with the host are called when they should be, with the right
 * arguments and in the right order. Hooks, timers and a control surface append short texts to one
 * shared list, and the tests compare that list with an exact sequence. The fixture empties the
 * list before each test, since it outlives the fixture. The last test uses no callbacks and
 * follows play state and position as ticks go by.
 */
#include "model/actions.h"
#include "platform/reaper/interfaces.h"
#include "tests/support/host_test.h"

#include <fmt/format.h>

namespace standin {
namespace {

using testing::ElementsAre;

constexpr int kPlay = 1007;
constexpr int kRecord = 1013;
constexpr int kStop = 1016;
constexpr int kAutoCrossfade = 40041;

// Global because the callbacks are plain function pointers, which cannot capture a fixture.
std::vector<std::string> g_Events;

class Callbacks : public HostTest {
protected:
    Callbacks() { g_Events.clear(); }

    // Function is deduced from a function pointer, so a lambda needs the unary + that converts it;
    // a bare lambda would not match.
    template <class Function>
    static void Register(const char* key, Function* function)
    {
        reaper::plugin_register(key, reinterpret_cast<void*>(function));
    }
};

TEST_F(Callbacks, AHookCanSwallowAHostCommand)
{
    Register(
        "hookcommand", +[](int command, int) { return command == kPlay; });
    reaper::Main_OnCommand(kPlay, 0);
    reaper::Main_OnCommand(kAutoCrossfade, 0);

    EXPECT_EQ(reaper::GetPlayState(), 0);
    EXPECT_EQ(reaper::GetToggleCommandState(kAutoCrossfade), 0);
    EXPECT_EQ(reaper::GetToggleCommandState(kStop), -1);
    // Only the command that the hook let through is logged; the swallowed one never reached the
    // host's own handling.
    EXPECT_THAT(host.commands.Log(), ElementsAre(kAutoCrossfade));
}

TEST_F(Callbacks, ANamedActionRunsInItsSection)
{
    reaper::CustomActionRecord record{reaper::kMidiEditorSection, "MY_ACTION", "Mine"};
    const int id = reaper::plugin_register("custom_action", &record);
    Register(
        "hookcommand2", +[](reaper::ActionSection* section, int command, int, int, int, HWND__*) {
            g_Events.push_back(fmt::format("{} {}", section->name, command));
            return true;
        });
    Register(
        "toggleaction", +[](int) { return 1; });

    RunAction("MY_ACTION");
    EXPECT_THAT(g_Events, ElementsAre(fmt::format("MIDI Editor {}", id)));
    EXPECT_EQ(reaper::NamedCommandLookup("_MY_ACTION"), id);
    EXPECT_EQ(reaper::NamedCommandLookup("_OTHER"), 0);
    EXPECT_TRUE(IsOn("MY_ACTION"));
}

void Steady()
{
    g_Events.emplace_back("steady");
}

void Once()
{
    g_Events.emplace_back("once");
    // The timer is removed while timers are being called, and the one registered after it must
    // still get its turn.
    reaper::plugin_register("-timer", reinterpret_cast<void*>(Once));
}

TEST_F(Callbacks, ATimerRemovesItselfAndOthersFireBehindABox)
{
    Register("timer", Once);
    Register("timer", Steady);
    Tick();
    host.boxes.Answer(Button::Yes);

    constexpr int kYesNo = 4;
    EXPECT_EQ(reaper::ShowMessageBox("Sure?", "Title", kYesNo), static_cast<int>(Button::Yes));
    // The tick gives "once" and "steady". The second "steady" comes from the open box, where the
    // removed timer stays silent.
    EXPECT_THAT(g_Events, ElementsAre("once", "steady", "steady"));
    // With the single queued answer used up, the box answers No.
    EXPECT_EQ(reaper::ShowMessageBox("Again?", "Title", kYesNo), static_cast<int>(Button::No));
}

class Listener final : public reaper::Implementation<Listener, IReaperControlSurface> {
    void Run() override { g_Events.emplace_back("run"); }
    void SetTrackListChange() override { g_Events.emplace_back("tracks"); }
    void SetSurfaceVolume(MediaTrack*, double volume) override
    {
        g_Events.push_back(fmt::format("volume {}", volume));
    }
    void SetTrackTitle(MediaTrack*, const char* title) override { g_Events.emplace_back(title); }
    void SetPlayState(bool playing, bool, bool recording) override
    {
        g_Events.push_back(fmt::format("play {} {}", playing, recording));
    }
    int Extended(int call, void*, void* index, void* value) override
    {
        // The casts hold only for calls that pass an int index and a double value, such as the
        // send volume below.
        g_Events.push_back(fmt::format("{:x} {} {}", call, *static_cast<int*>(index),
                                       *static_cast<double*>(value)));
        return 0;
    }
};

TEST_F(Callbacks, SurfacesHearOfTheActiveProjectOnly)
{
    Track& inBackground = AddTrack(project());
    Track& track = AddTrack(host.Projects().Add());
    // The hardware output takes index 0 and pushes the send to 1, the index expected in "10005 1
    // 0.25".
    AddHardwareOutput(track);
    Send& send = AddSend(track, AddTrack(project()));
    Listener listener;
    // Registered after the setup, so that adding the tracks and the send leaves no events in the
    // list.
    reaper::plugin_register("csurf_inst", &listener);

    inBackground.SetVolume(0.1);
    track.SetVolume(0.5);
    track.SetName("Bass");
    send.SetVolume(0.25);
    reaper::InsertTrackAtIndex(0, false);
    RunCommand(kRecord);
    Tick();
    EXPECT_THAT(g_Events, ElementsAre("volume 0.5", "Bass", "10005 1 0.25", "tracks",
                                      "play true true", "run"));
}

TEST_F(Callbacks, TheTransportFollowsTheClock)
{
    project().editCursor = 2.0;
    RunCommand(kRecord);
    Tick(100);
    // The state is a set of bits: 1 for playing plus 4 for recording.
    EXPECT_EQ(reaper::GetPlayState(), 5);
    EXPECT_TRUE(IsOn(kPlay));
    // From the cursor at 2 s, 100 ticks advance 3 s, which is 0.03 s a tick.
    EXPECT_NEAR(reaper::GetPlayPosition(), 5.0, 1e-9);

    RunCommand(kStop);
    EXPECT_EQ(reaper::GetPlayState(), 0);
    EXPECT_EQ(reaper::GetPlayPosition(), 2.0);
}

} // namespace
} // namespace standin
