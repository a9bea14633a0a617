/*
 * Checks the dynamics processor from its parts up to its window: the settings text, the analysis
 * of peaks, then import, curve editing and rendering. The window tests write a WAV file into the
 * project's media folder, select its item, import it and press the render button, which adds the
 * result to the item as a second take. The settings file in the resource folder links the steps: a
 * test writes it before a window opens to steer that window, or reads it afterwards to see what
 * was saved.
 */
#include "model/audio/peaks.h"
#include "model/project/source.h"
#include "tests/support/audio_files.h"
#include "tests/support/window_test.h"
#include "tools/dynamics/dynamics_settings.h"
#include "tools/dynamics/dynamics_window.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace orvik {
namespace {

using namespace standin;

// Compared as a whole, so the order of the keys and the form of the numbers count. The nodes are
// those of `DefaultCurve`, which leaves `p1` and `p2` at their default of 0.5.
constexpr std::string_view kDefaultFile =
    R"({"analysiswindowsize":50,"dyn_envelope":{"nodes":[{"p1":0.5,"p2":0.5,"sh":2,"x":0,"y":0},)"
    R"({"p1":0.5,"p2":0.5,"sh":2,"x":0.5,"y":0.5},{"p1":0.5,"p2":0.5,"sh":2,"x":1,"y":1}]},)"
    R"("plugin_version":"1"})";

breakpoint_envelope DefaultCurve()
{
    breakpoint_envelope curve;
    for (const double at : {0.0, 0.5, 1.0})
        curve.nodes.push_back({.x = at, .y = at, .shape = kShapeCurved});
    return curve;
}

TEST(DynamicsSettings, SurviveARoundTripAndIgnoreWhatIsBroken)
{
    EXPECT_EQ(SerializeDynamicsSettings(50, DefaultCurve()), kDefaultFile);

    breakpoint_envelope curve = DefaultCurve();
    curve.nodes[1] = {.x = 0.25, .y = 0.7, .shape = 2, .p1 = 0.1, .p2 = 0.3};
    breakpoint_envelope read;
    const DynamicsSettings settings =
        ParseDynamicsSettings(SerializeDynamicsSettings(20.0005, curve), read);
    // Compared exactly, so the text has to carry enough digits to give back the same double.
    EXPECT_EQ(settings.windowMilliseconds, 20.0005);
    ASSERT_EQ(read.nodes.size(), 3u);
    EXPECT_EQ(read.nodes[1].p1, 0.1);
    EXPECT_EQ(read.nodes[1].p2, 0.3);

    // In turn: text cut short, an empty node list, a coordinate given as a string, values of the
    // wrong type, an array at the top, and numbers beyond the range of a double.
    for (const std::string_view broken : {
             kDefaultFile.substr(0, 90),
             std::string_view{R"({"dyn_envelope":{"nodes":[]}})"},
             std::string_view{
                 R"({"dyn_envelope":{"nodes":[{"x":0.2,"y":1,"sh":2,"p1":0.5,"p2":0.5},)"
                 R"({"x":"0.5","y":1,"sh":2,"p1":0.5,"p2":0.5}]}})"},
             std::string_view{R"({"dyn_envelope":[1],"analysiswindowsize":"50"})"},
             std::string_view{R"([1, 2])"},
             std::string_view{R"({"analysiswindowsize":-1e400,"dyn_envelope":{"nodes":[)"
                              R"({"x":1e999,"y":1,"sh":2,"p1":0.5,"p2":0.5}]}})"},
         }) {
        // Broken input must leave the caller's curve whole. The third text begins with a good
        // node, yet not even that one may be taken. The first still holds its window size in full,
        // but nothing is read from text that does not parse.
        breakpoint_envelope kept = DefaultCurve();
        const DynamicsSettings partial = ParseDynamicsSettings(broken, kept);
        EXPECT_FALSE(partial.windowMilliseconds) << broken;
        EXPECT_EQ(kept.nodes.size(), 3u) << broken;
        EXPECT_EQ(kept.nodes[1].x, 0.5) << broken;
    }

    breakpoint_envelope sorted;
    ParseDynamicsSettings(R"({"dyn_envelope":{"nodes":[{"x":0.9,"y":1,"sh":2.7,"p1":0.5,"p2":0.5},)"
                          R"({"x":0.1,"y":0,"sh":0,"p1":0.5,"p2":0.5}]}})",
                          sorted);
    // Nodes are sorted by `x` on reading, so the one at 0.9 moves to second place, and its shape
    // of 2.7 is cut to 2.
    EXPECT_EQ(sorted.nodes[0].x, 0.1);
    EXPECT_EQ(sorted.nodes[1].shape, 2);
}

TEST(VolumeAnalysis, AWindowOfNoFramesStillMovesOn)
{
    const std::vector<double> samples{0.1, -0.3, 0.2, 0.0001};
    // A length of 0 has to advance by one frame all the same, or the analysis would never end;
    // four samples thus give four windows. The peak of the second is the magnitude of -0.3.
    const VolumeAnalysis analysis = AnalyzeWindowPeaks(0, samples, 1, 4);
    ASSERT_EQ(analysis.windows.size(), 4u);
    EXPECT_EQ(analysis.windows[1].peak, 0.3);
    // The default curve leaves louder audio as it is, with a gain of 1, but a peak as low as this
    // gets 0.
    EXPECT_EQ(GainForPeak(DefaultCurve(), 0.0001), 0.0);
    const VolumeAnalysis pairs = AnalyzeWindowPeaks(3, samples, 1, 4);
    ASSERT_EQ(pairs.windows.size(), 2u);
    EXPECT_EQ(pairs.windows[0].offset, 1);
}

struct DynamicsWindowTest : WindowTest {
    DynamicsWindowTest() { std::filesystem::create_directories(media); }

    // The frame count is part of the file name, so two tones in one test need different lengths.
    // Adding the channel number to the phase makes the channels differ, so that a mix-up of the
    // two would show.
    Item& AddTone(int frames, double amplitude)
    {
        const std::string file = Utf8FromPath(media / fmt::format("tone{}.wav", frames));
        WriteWavFile(file, 2, 44100, frames, [&](int frame, int channel) {
            return amplitude * std::sin(2 * std::numbers::pi * 441 * frame / 44100 + channel);
        });
        Item& item = AddAudioItem(AddTrack(project()), 0, frames / 44100.0, file);
        item.Select();
        return item;
    }

    std::filesystem::path media = host.resources.Path() / "Media";
    std::filesystem::path settings = host.resources.Path() / "orvik_dynamics_processor.json";
};

TEST_F(DynamicsWindowTest, TheDefaultCurveRendersTheInputUnchanged)
{
    Item& item = AddTone(100000, 0.8);
    DynamicsProcessorWindow& window = OpenDynamicsProcessor(MainWindow());
    // There is no settings file yet; the window says so and opens with its defaults.
    EXPECT_EQ(host.console, "could not open settings file\n");
    window.ImportSelectedItem();
    SaveScreenshot("dynamics_window", window.Handle());
    Click(window.Controls()[1]->Handle()); // Render

    ASSERT_EQ(item.takes.size(), 2u);
    const auto input = ReadWavFile(item.takes[0]->source->file);
    const auto output = ReadWavFile(item.takes[1]->source->file);
    ASSERT_TRUE(output);
    ASSERT_EQ(output->Frames(), 100000u);
    EXPECT_EQ(output->channels, 2);
    double largest = 0;
    // Compares sample by sample over both channels, so a shift in time would show as much as a
    // change in level.
    for (std::size_t i = 0; i < output->samples.size(); ++i)
        largest = std::max(largest, std::abs(output->samples[i] - input->samples[i]));
    EXPECT_LT(largest, 1e-6);
    // Importing and rendering save no settings; the file comes with a change to them.
    EXPECT_FALSE(std::filesystem::exists(settings));
}

TEST_F(DynamicsWindowTest, ChangesAreSavedAndTheCloseBoxHides)
{
    AddTone(4410, 0.5);
    DynamicsProcessorWindow& window = OpenDynamicsProcessor(MainWindow());
    window.WindowSizeSelector().SetSelectedIndex(4);
    window.CurveEditor().ExecuteCommand("CLEAR\nADDPT 0 0\nADDPT 1 0.5");
    // By the time the click returns, the file is written and holds the 20 milliseconds of entry 4
    // in the selector.
    Click(ToScreen(window.CurveEditor().Handle(), {300, 300})); // Adds a node.
    const std::optional<std::string> saved = ReadWholeFile(settings);
    ASSERT_TRUE(saved);
    EXPECT_THAT(*saved, testing::HasSubstr(R"("analysiswindowsize":20)"));
    EXPECT_EQ(window.Curve().nodes.size(), 3u);

    SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(window.IsVisible());
    // The close box only hides the window, so opening it again gives the same object and not a
    // second one.
    EXPECT_EQ(&OpenDynamicsProcessor(MainWindow()), &window);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_FALSE(window.IsClosed());
}

TEST_F(DynamicsWindowTest, AfterAFailedImportPaintingAndRenderWriteNothing)
{
    Item& item = AddTone(4410, 0.5);
    // The first 100 characters do not parse, so the window keeps its default curve of three nodes.
    WriteResourceFile("orvik_dynamics_processor.json", kDefaultFile.substr(0, 100));
    DynamicsProcessorWindow& window = OpenDynamicsProcessor(MainWindow());
    EXPECT_EQ(window.Curve().nodes.size(), 3u);
    window.ImportSelectedItem();
    item.Select(false);
    AddMidiItem(AddTrack(project()), 0, 1).Select();
    // A MIDI item has no audio to import. The tone taken by the first import must not be rendered
    // in its place, so its item keeps a single take.
    window.ImportSelectedItem();
    window.InputView().Repaint();
    SaveScreenshot("dynamics_window_after_failed_import", window.Handle());
    Click(window.Controls()[1]->Handle()); // Render
    EXPECT_EQ(item.takes.size(), 1u);
    const auto files = std::distance(std::filesystem::directory_iterator{media},
                                     std::filesystem::directory_iterator{});
    // The one file is the tone itself; a render would have left another beside it.
    EXPECT_EQ(files, 1);
}

TEST_F(DynamicsWindowTest, ACurveDragLooksAtTheAudioAgainOnlyAtItsRelease)
{
    const std::string file = Utf8FromPath(media / "long.wav");
    WriteWavFile(file, 1, 8000, 5 * 60 * 8000, [](int frame, int) { return (frame % 80) / 100.0; });
    AddAudioItem(AddTrack(project()), 0, 5 * 60, file).Select();
    DynamicsProcessorWindow& window = OpenDynamicsProcessor(MainWindow());
    window.ImportSelectedItem();
    ASSERT_TRUE(window.ProcessAudio());
    PumpMessages(); // Every view has painted.

    // Counted after the pending painting, so that requests made by the first paint are not put
    // down to the drag.
    const int before = PeakRequestCount();
    const HWND editor = window.CurveEditor().Handle();
    MoveMouse(ToScreen(editor, {195, 200}));
    PressMouse();
    // Nine moves, from 190 up to 110. Each screenshot lets the window paint first, so a request
    // made while painting would be counted as well.
    for (int y = 190; y > 100; y -= 10) {
        MoveMouse(ToScreen(editor, {195, y}));
        SaveScreenshot("dynamics_window_during_drag", window.Handle());
    }
    EXPECT_EQ(PeakRequestCount(), before);
    // The press took hold of the middle node, which the drag has raised from 0.5, so the curve
    // follows the mouse before the release.
    EXPECT_GT(window.Curve().nodes[1].y, 0.7);
    ReleaseMouse();
    PumpMessages(); // Every view has painted.
    EXPECT_EQ(PeakRequestCount(), before + 1);
}

TEST_F(DynamicsWindowTest, AChosenWindowLengthImportsWhatIsSelectedThenAndIsKept)
{
    // 20.0005 is near enough to 20 to select entry 4, whereas the 21 written further down is not
    // and gives entry 5.
    WriteResourceFile("orvik_dynamics_processor.json", R"({"analysiswindowsize":20.0005})");
    // Built directly and not through `OpenDynamicsProcessor`, so that two windows can exist here,
    // each with the settings file as it was when it opened.
    DynamicsProcessorWindow window{MainWindow()};
    EXPECT_EQ(window.WindowSizeSelector().GetSelectedIndex(), 4);
    WriteResourceFile("orvik_dynamics_processor.json", R"({"analysiswindowsize":21})");
    DynamicsProcessorWindow unchanged{MainWindow()};
    EXPECT_EQ(unchanged.WindowSizeSelector().GetSelectedIndex(), 5);

    window.SetSize(900, 480);
    Item& first = AddTone(4410, 0.5);
    window.ImportSelectedItem();
    first.Select(false);
    // Selected after the first item was imported. Only a new import, set off by the choice of a
    // length, can make the render below go to this item.
    Item& second = AddTone(8820, 0.25);
    WinComboBox& selector = window.WindowSizeSelector();
    selector.SetSelectedIndex(8);
    // Setting a combo box from code raises no CBN_SELCHANGE in Windows, so the test sends the
    // message that a user's choice would cause.
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(selector.Id(), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(selector.Handle()));
    EXPECT_THAT(*ReadWholeFile(settings), testing::HasSubstr(R"("analysiswindowsize":500)"));
    Click(window.Controls()[1]->Handle()); // Render
    ASSERT_EQ(second.takes.size(), 2u);
    // 8820 is the length of the second tone; the first has 4410 frames.
    EXPECT_EQ(ReadWavFile(second.takes[1]->source->file)->Frames(), 8820u);
}

TEST_F(DynamicsWindowTest, LoudGainsAreLimitedAndCounted)
{
    AddTone(4410, 0.8);
    DynamicsProcessorWindow& window = OpenDynamicsProcessor(MainWindow());
    host.console.clear();
    // The curve takes a peak of 0.8 to 1.25, a gain of 1.5625, which lifts the crests of the tone
    // above full scale. The message ends with the highest value reached.
    window.CurveEditor().ExecuteCommand("CLEAR\nADDPT 0 0\nADDPT 0.8 1.25");
    window.ImportSelectedItem();
    EXPECT_TRUE(window.ProcessAudio());
    EXPECT_THAT(host.console, testing::EndsWith(" samples went over! 1.25\n"));
}

} // namespace
} // namespace orvik
