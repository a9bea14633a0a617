#include "model/midi_editors.h"
#include "tests/support/dll_test.h"
#include "tests/support/plain_windows.h"

namespace orvik {
namespace {

using standin::DllTest;
using standin::DockerWindow;
using standin::DockSide;

constexpr int kShowMixer = 40078;
constexpr int kCornerId = 1259;

class DockerLayout : public DllTest {
protected:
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
    const int mainHeight = HeightOf(MainWindow());

    host.Get<standin::MidiEditors>().active = DockNew("MIDI editor");
    Tick(3);
    EXPECT_EQ(HeightOf(Docker().Handle()), mainHeight / 2 + 1);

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
        const standin::HeldKeys shift{VK_SHIFT};
        DockNew("Region/Marker Manager");
        Tick(3);
        EXPECT_EQ(HeightOf(Docker().Handle()), 120);
    }
    Tick(3);
    EXPECT_NE(HeightOf(Docker().Handle()), 120);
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
    EXPECT_EQ(docker.top, ruler.top);
    EXPECT_EQ(docker.bottom, main.bottom - 4);
    SaveScreenshot("docked_mixer");

    RunCommand(kShowMixer);
    Tick(3);
    EXPECT_TRUE(IsWindowVisible(ArrangeView()));
    EXPECT_TRUE(IsWindowVisible(frame().ruler.Handle()));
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
    EXPECT_EQ(HeightOf(Docker().Handle()), 120);
}

TEST_F(DockerLayout, WithoutDockersNothingHappensAndTheCornerStaysHidden)
{
    StartExtension();
    RunCommand(kShowMixer);
    Tick(3);

    EXPECT_TRUE(IsWindowVisible(ArrangeView()));
    const HWND corner = GetDlgItem(MainWindow(), kCornerId);
    ShowWindow(corner, SW_SHOW);
    EXPECT_FALSE(IsWindowVisible(corner));
}

TEST_F(DockerLayout, AHookedMidiEditorHasTheFirstDockersTopEdgeClickedTwice)
{
    frame().AddDocker(0, DockSide::Bottom, 120);
    DockNew("Region/Marker Manager");
    StartExtension();
    Tick(3);
    standin::Item& item = standin::AddMidiItem(standin::AddTrack(project()), 0, 1);
    Docker().ClearReceivedInput();
    OpenMidiEditor(*item.takes.front());
    Tick();
    Settle();

    std::vector<std::pair<UINT, int>> clicks;
    for (const standin::InputMessage& input : Docker().ReceivedInput()) {
        if (input.position.x == 20)
            clicks.emplace_back(input.message, input.position.y);
    }
    EXPECT_THAT(clicks,
                testing::ElementsAre(std::pair{WM_LBUTTONDOWN, 1}, std::pair{WM_MOUSEMOVE, 1},
                                     std::pair{WM_LBUTTONUP, 1}, std::pair{WM_LBUTTONDOWN, 1},
                                     std::pair{WM_MOUSEMOVE, -1}, std::pair{WM_LBUTTONUP, 1}));
}

} // namespace
} // namespace orvik
