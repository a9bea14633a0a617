/*
 * Loads a two second stereo file into a waveform view by key, double click or call, then checks
 * its pixels, its ranges and the dragging of the selection. The view is 400 pixels wide, so one
 * second takes 200 pixels. Numbered properties expose its state: 1 and 2 for the visible range, 3
 * and 4 for the selection, and 100 for the length of the source, which is 0 without one. The key
 * '1' loads the selected item, and it reaches the view only after a click has given it the focus.
 */
#include "model/project/source.h"
#include "tests/support/audio_files.h"
#include "tests/support/window_test.h"
#include "ui/audio/generated_source.h"
#include "ui/dialog_window.h"
#include "ui/drawn/waveform_control.h"
#include "ui/drawn/zoom_scroll_bar.h"

#include <cmath>
#include <numbers>

namespace orvik {
namespace {

using namespace standin;
using testing::ElementsAre;

struct WaveformViewTest : WindowTest {
    WaveformViewTest()
    {
        window.SetSize(440, 300);
        view.SetBounds({.x = 0, .width = 400, .y = 0, .height = 200});
        view.onNotification = [this](auto code) { notified.push_back(int(code)); };
        // Loud on the left, quiet on the right.
        const std::string file = Utf8FromPath(host.resources.Path() / "stereo.wav");
        // A wave of 40 frames fits the 40 frames that each of the 400 columns covers, so every
        // column reaches the full peak.
        WriteWavFile(file, 2, 8000, 16000, [](int frame, int channel) {
            return (channel == 0 ? 0.6 : 0.3) * std::sin(2 * std::numbers::pi * frame / 40.0);
        });
        AddAudioItem(AddTrack(project()), 0, 2, file).Select();
    }

    Point At(int x, int y) { return ToScreen(view.Handle(), {x, y}); }

    DialogWindow window{MainWindow(), "Waveform"};
    WaveformControl& view = window.Add<WaveformControl>();
    std::vector<int> notified;
};

TEST_F(WaveformViewTest, AStereoSourcePaintsALaneForEachChannel)
{
    EXPECT_EQ(view.GetFloatProperty(100), 0.0);
    Click(view.Handle());
    TapKey('2'); // There is no second item.
    TapKey('1');
    // The failed attempt with '2' reports nothing; the single 21 belongs to '1'.
    EXPECT_THAT(notified, ElementsAre(21));
    EXPECT_EQ(view.GetFloatProperty(2), 2.0);
    SaveScreenshot("waveform_control", window.Handle());

    // Each lane is 100 pixels high with its middle at 50 or 150. A peak of 0.6 reaches 30 pixels
    // from there and one of 0.3 reaches 15.
    EXPECT_EQ(PixelAt(At(200, 50 - 30)), RGB(255, 0, 0));  // 0.6 of the upper lane's half.
    EXPECT_EQ(PixelAt(At(200, 150 - 14)), RGB(0, 255, 0)); // 0.3 of the lower one's.
    EXPECT_EQ(PixelAt(At(200, 150 - 30)), RGB(0, 0, 0));

    view.SetFloatProperty(64, 0);
    SaveScreenshot("waveform_control_host_peaks", window.Handle());
    EXPECT_NE(PixelAt(At(200, 50)), RGB(255, 0, 0));
}

TEST_F(WaveformViewTest, PropertiesStayWithinTheSource)
{
    view.SetFloatProperty(64, 0); // Without a source it changes nothing.
    view.SetFloatProperty(0, 100);
    EXPECT_EQ(view.GetFloatProperty(0), 8.0);
    // No key is tapped in this test: the double click loads the item, and from here on its two
    // seconds set the limit.
    DoubleClick(BoundsOf(view.Handle()).Center());
    view.SetFloatProperty(2, 50);
    EXPECT_EQ(view.GetFloatProperty(2), 2.0);
    // The start has to stay at least 0.01 s before the end at 2.0, so the visible range can't
    // shrink to nothing.
    view.SetFloatProperty(1, 1.995);
    EXPECT_DOUBLE_EQ(view.GetFloatProperty(1), 1.99);
    view.SetFloatProperty(4, 0.5);
    // A start behind the end at 0.5 swaps the two, so property 3 always reads the smaller one
    // here.
    view.SetFloatProperty(3, 1.5);
    EXPECT_EQ(view.GetFloatProperty(3), 0.5);
    EXPECT_EQ(view.GetFloatProperty(4), 1.5);
}

TEST_F(WaveformViewTest, TheEdgeUnderThePointerFollowsItPastTheOtherOne)
{
    Click(view.Handle());
    TapKey('1');
    EXPECT_EQ(view.GetFloatProperty(100), 2.0);
    view.SetFloatProperty(4, 1.0); // 200 px
    view.SetFloatProperty(3, 0.5); // 100 px
    // The start edge is at pixel 100, and a point two pixels away still belongs to it.
    EXPECT_EQ(view.HitTestSelectionEdge(102, 100), -1);
    MoveMouse(At(102, 100));
    // Pixel 300 is 1.5 s, beyond the end at 1.0. The dragged edge becomes the new end, and the old
    // end becomes the start.
    Drag(At(102, 100), At(300, 100));
    EXPECT_EQ(view.GetFloatProperty(3), 1.0);
    EXPECT_EQ(view.GetFloatProperty(4), 1.5);
}

TEST_F(WaveformViewTest, ReadingThroughAnAccessorLetsTheSourceGo)
{
    Click(view.Handle());
    TapKey('1');
    // A null accessor is ignored, and the source stays loaded.
    view.ReadThroughAccessor(nullptr);
    EXPECT_EQ(view.GetFloatProperty(100), 2.0);
    view.ReadThroughAccessor(ShareAccessor(reaper::CreateTakeAudioAccessor(
        reaper::GetActiveTake(reaper::GetSelectedMediaItem(nullptr, 0)))));
    EXPECT_EQ(view.GetFloatProperty(100), 0.0);
}

TEST_F(WaveformViewTest, ASourceThatCannotBeCopiedOrHasNoLengthChangesNoRange)
{
    struct Silence : AudioGenerator {
        void Process(double*, int, double, int) override {}
    };
    // A generated source returns null from Duplicate(), so the view gets no copy to keep.
    GeneratedSource generated{std::make_shared<Silence>()};
    view.SetSource(&generated);
    EXPECT_EQ(view.GetFloatProperty(100), 0.0);
    SaveScreenshot("waveform_control_without_source", window.Handle());
    Drag(At(10, 10), At(100, 10));
    EXPECT_THAT(notified, ElementsAre());

    // Loads the good item first, so there is a range of two seconds that the empty file could
    // spoil.
    Click(view.Handle());
    TapKey('1');
    const std::string file = Utf8FromPath(host.resources.Path() / "empty.wav");
    // Zero frames make a valid file with no length, from which no visible range can be worked out.
    WriteWavFile(file, 1, 8000, 0, [](int, int) { return 0.0; });
    const auto empty = MakeFileSource(file);
    view.SetSource(empty.get());
    EXPECT_EQ(view.GetFloatProperty(2), 2.0);
    SaveScreenshot("waveform_control_empty_source", window.Handle());
}

} // namespace
} // namespace orvik
