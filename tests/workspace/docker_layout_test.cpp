/*
 * Checks how the bottom docker's size follows what is docked in it, and how a docked mixer takes
 * over the main window. The tests add dockers before StartExtension, dock plain popup windows or
 * the host's mixer, and let ticks pass, because the layout is brought up to date on ticks and not
 * at the moment of docking. Results are read from window rectangles, from visibility and, in one
 * test, from the mouse input the docker received. The last tests take the docker away, before a
 * resize or from the start, and expect no harm.
 */
#include "model/midi_editors.h"
#include "model/project/take.h"
#include "tests/support/dll_test.h"
#include "tests/support/plain_windows.h"

#include <vector>

namespace orvik {
namespace {

using standin::DllTest;
using standin::DockerWindow;
using standin::DockSide;

constexpr int kShowMixer = 40078;
constexpr int kCornerId = 1259;

class DockerLayout : public DllTest {
protected:
    // Reads through the lookup's result, so a test must have added a bottom docker, and not
    // destroyed it, before calling this.
    DockerWindow& Docker() { return *frame().DockerAt(DockSide::Bottom); }

    int HeightOf(HWND window)
    {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect.bottom - rect.top;
    }

    HWND DockNew(std::string_view title)
    {
        const HWND window = standin::MakePopupWindow(MainWindow(), title);
        Docker().Dock(window);
        return window;
    }

    HWND Mixer() { return standin::WindowTitled("Mixer"); }
};

TEST_F(DockerLayout, TheDockerTakesHalfTheHeightForAMidiEditorAndAThirdForOthers)
{
    frame().AddDocker(0, DockSide::Bottom, 120);
    StartExtension();
    // Taken after the start, so that the fractions below are of the height the extension itself
    // works with.
    const int mainHeight = HeightOf(MainWindow());

    host.Get<standin::MidiEditors>().active = DockNew("MIDI editor");
    Tick(3);
    // Integer division, then one pixel more: a main window 801 high gives 400 + 1 = 401 here and
    // 267 + 1 = 268 for the third below.
    EXPECT_EQ(HeightOf(Docker().Handle()), mainHeight / 2 + 1);

    // The editor has to go first, so that the manager is alone in the docker when its height is
    // chosen.
    DestroyWindow(host.Get<standin::MidiEditors>().active);
    DockNew("Region/Marker Manager");
    Tick(3);
    EXPECT_EQ(HeightOf(Docker().Handle()), mainHeight / 3 + 1);
}

TEST_F(DockerLayout, AHeldKeyDelaysTheResize)
{
    frame().AddDocker(0, DockSide::Bottom, 120);
    StartExtension();
    {
        // Shift is held until the closing brace, so the same three ticks that resize the docker in
        // the test above must leave it at 120.
        const standin::HeldKeys shift{VK_SHIFT};
        DockNew("Region/Marker Manager");
        Tick(3);
        EXPECT_EQ(HeightOf(Docker().Handle()), 120);
    }
    Tick(3);
    EXPECT_NE(HeightOf(Docker().Handle()), 120);
}

TEST_F(DockerLayout, AnEditorsFirstHookWigglesTheDockerAndANewHeightNudgesIt)
{
    struct Press {
        UINT message;
        standin::Point at;
        bool operator==(const Press&) const = default;
    };
    // Returns the input since the last call and empties the record, so a bare call serves to
    // discard what earlier steps caused.
    const auto presses = [this] {
        std::vector<Press> seen;
        for (const standin::InputMessage& input : Docker().ReceivedInput())
            seen.push_back({input.message, input.position});
        Docker().ClearReceivedInput();
        return seen;
    };
    frame().AddDocker(0, DockSide::Bottom, 120);
    StartExtension();
    DockNew("Region/Marker Manager");
    Tick(3);
    // Drops the input that came with the first docking and resize, which would otherwise be
    // counted as part of the wiggle.
    presses();

    // Floating, the editor leaves what the docker shows alone.
    standin::Item& item = standin::AddMidiItem(standin::AddTrack(project()), 0.0, 1.0);
    OpenMidiEditor(*item.takes.front());
    Tick();
    // Two presses on the docker's top edge. The first moves nowhere; the second moves from y 1 to
    // y -1, two pixels up, and lets go back at y 1. The order counts, as the vectors are compared
    // element by element.
    const std::vector<Press> wiggle = {
        {WM_LBUTTONDOWN, {20, 1}}, {WM_MOUSEMOVE, {20, 1}},  {WM_LBUTTONUP, {20, 1}},
        {WM_LBUTTONDOWN, {20, 1}}, {WM_MOUSEMOVE, {20, -1}}, {WM_LBUTTONUP, {20, 1}},
    };
    EXPECT_EQ(presses(), wiggle);
    Tick(3);
    presses();

    // The present width is passed along, so that the height alone changes.
    SetWindowPos(Docker().Handle(), nullptr, 0, 0, standin::BoundsOf(Docker().Handle()).width, 150,
                 SWP_NOMOVE | SWP_NOZORDER);
    Tick(3);
    EXPECT_EQ(presses(), (std::vector<Press>{{WM_LBUTTONDOWN, {1, 1}}, {WM_LBUTTONUP, {1, 1}}}));
    Tick(3);
    EXPECT_TRUE(presses().empty()) << "Once for each new height";
}

TEST_F(DockerLayout, ADockedMixerFillsTheWindowUntilItCloses)
{
    frame().AddDocker(0, DockSide::Bottom, 120);
    StartExtension();
    RunCommand(kShowMixer);
    Docker().Dock(Mixer());
    Tick(3);

    EXPECT_FALSE(IsWindowVisible(ArrangeView()));
    EXPECT_FALSE(IsWindowVisible(frame().trackPanel.Handle()));
    RECT docker{}, main{}, ruler{};
    GetWindowRect(Docker().Handle(), &docker);
    GetWindowRect(MainWindow(), &main);
    GetWindowRect(frame().ruler.Handle(), &ruler);
    // The docker now reaches from the ruler's top to 4 pixels above the main window's bottom edge:
    // with a bottom of 800 it ends at 796.
    EXPECT_EQ(docker.top, ruler.top);
    EXPECT_EQ(docker.bottom, main.bottom - 4);
    SaveScreenshot("docked_mixer");

    // The command is a toggle, so this second run closes the mixer.
    RunCommand(kShowMixer);
    Tick(3);
    EXPECT_TRUE(IsWindowVisible(ArrangeView()));
    EXPECT_TRUE(IsWindowVisible(frame().ruler.Handle()));
    // The corner control is the exception: it must not come back with the arrange view and the
    // ruler.
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(MainWindow(), kCornerId)));
}

TEST_F(DockerLayout, AMixerInAnotherDockerChangesNothing)
{
    frame().AddDocker(0, DockSide::Bottom, 120);
    DockerWindow& left = frame().AddDocker(1, DockSide::Left, 200);
    StartExtension();
    RunCommand(kShowMixer);
    left.Dock(Mixer());
    Tick(3);

    EXPECT_TRUE(IsWindowVisible(ArrangeView()));
    // The bottom docker is empty, so neither the mixer's rule nor the one for other windows may
    // touch its height.
    EXPECT_EQ(HeightOf(Docker().Handle()), 120);
}

TEST_F(DockerLayout, ADockerThatVanishedBeforeItsResizeIsLeftAlone)
{
    frame().AddDocker(0, DockSide::Bottom, 120);
    StartExtension();
    standin::MakePopupWindow(MainWindow(), "Media Item Properties");
    DockNew("Region/Marker Manager");
    // One tick instead of the usual three: the docking has been noticed, but the resize is still
    // to come when the docker is destroyed.
    Tick();

    // Input for a docker that is gone would reach no window, which the host counts as a fault.
    DestroyWindow(Docker().Handle());
    Tick(3);

    EXPECT_TRUE(IsWindowVisible(MainWindow()));
}

TEST_F(DockerLayout, WithoutDockersNothingHappensAndTheCornerStaysHidden)
{
    StartExtension();
    RunCommand(kShowMixer);
    Tick(3);

    EXPECT_TRUE(IsWindowVisible(ArrangeView()));
    const HWND corner = GetDlgItem(MainWindow(), kCornerId);
    // No tick follows, so the corner has to be hidden again before ShowWindow returns.
    ShowWindow(corner, SW_SHOW);
    EXPECT_FALSE(IsWindowVisible(corner));
}

} // namespace
} // namespace orvik
