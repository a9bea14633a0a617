/*
 * Bends a one second 440 Hz tone with a pitch curve and a volume curve, then reads the rendered
 * files back to check length, frequency and silence. The fixture writes the tone, puts it on a
 * track as a selected item and leaves the rest to the render, which finds its item through the
 * selection. The later tests drive the same work by keys and menus in a dialog and read the
 * outcome from the control's status text.
 */
#include "model/project/source.h"
#include "tests/support/audio_files.h"
#include "tests/support/window_test.h"
#include "tools/pitch_bend_control.h"
#include "tools/pitch_bend_render.h"
#include "ui/dialog_window.h"

#include <optional>

namespace orvik {
namespace {

using namespace standin;

struct PitchBendTest : WindowTest {
    // The render takes no item argument, so without this selection it would refuse with "No item
    // selected".
    PitchBendTest() { item.Select(); }

    /// Before the item, whose source reads the file's header once.
    std::string WriteTone()
    {
        std::filesystem::create_directories(media);
        WriteToneFile(Utf8FromPath(media / "tone.wav"), 1, 44100, 1.0, 440, 0.5);
        return Utf8FromPath(media / "tone.wav");
    }

    // Two equal nodes give the same value at any position, whereas a curve without nodes evaluates
    // to 0.
    static breakpoint_envelope Flat(double value)
    {
        breakpoint_envelope curve;
        curve.nodes = {{.x = 0, .y = value}, {.x = 1, .y = value}};
        return curve;
    }

    /// In a window of its own, with the keyboard focus.
    PitchBendEnvelopeControl& OpenControl()
    {
        // A second call would destroy the first window and the control in it, so a reference from
        // an earlier call must not be kept.
        window.emplace(MainWindow(), "Bend");
        window->SetSize(340, 260);
        auto& control = window->Add<PitchBendEnvelopeControl>();
        control.SetBounds({.x = 0, .width = 300, .y = 0, .height = 200});
        Click(control.Handle());
        return control;
    }

    // Must stay above the item, because members are initialised in this order and WriteTone()
    // needs the folder's path.
    std::filesystem::path media = host.resources.Path() / "Media";
    Item& item = AddAudioItem(AddTrack(project()), 0, 1, WriteTone());
    std::optional<DialogWindow> window;
};

TEST_F(PitchBendTest, AnOctaveUpHalvesTheLengthAndDoublesTheFrequency)
{
    // Takes the first output name, so the render has to move on to number 1 and leave this file as
    // it is.
    WriteResourceFile("Media/bendout_0.wav", "kept");
    EXPECT_EQ(RenderPitchBend(Flat(1.0), Flat(1.0), -1), "");

    EXPECT_EQ(ReadWholeFile(media / "bendout_0.wav"), "kept");
    ASSERT_EQ(item.takes.size(), 2u);
    EXPECT_EQ(item.ActiveTake()->source->file, Utf8FromPath(media) + "/bendout_1.wav");
    const auto rendered = ReadWavFile(Utf8FromPath(media) + "/bendout_1.wav");
    ASSERT_TRUE(rendered);
    // Twice the speed leaves half of the 44100 frames; the tolerance of 130 frames is about 3 ms.
    EXPECT_NEAR(static_cast<double>(rendered->Frames()), 22050, 130);
    EXPECT_NEAR(MeasureFrequency(*rendered), 880, 2);
}

TEST_F(PitchBendTest, FlatCurvesCopyTheSourceAndEmptyOnesRenderSilenceAnOctaveDown)
{
    EXPECT_EQ(RenderPitchBend(Flat(0.5), Flat(1.0), 1), "");
    const auto copy = ReadWavFile(Utf8FromPath(media / "bendout_0.wav"));
    ASSERT_TRUE(copy);
    EXPECT_NEAR(static_cast<double>(copy->Frames()), 44100, 130);
    EXPECT_NEAR(MeasureFrequency(*copy), 440, 1);

    // A render makes its new take the active one, so this goes back to the original tone before
    // the second render.
    item.activeTake = 0;
    // Both curves read as 0 here: the lowest pitch, which doubles 44100 frames to 88200, and a
    // volume of nothing.
    EXPECT_EQ(RenderPitchBend({}, {}, -1), "");
    const auto silence = ReadWavFile(Utf8FromPath(media) + "/bendout_1.wav");
    ASSERT_TRUE(silence);
    EXPECT_NEAR(static_cast<double>(silence->Frames()), 88200, 260);
    EXPECT_TRUE(std::ranges::all_of(silence->samples, [](double v) { return v == 0.0; }));
}

TEST_F(PitchBendTest, RefusesWithAReasonAndAddsNothing)
{
    item.Select(false);
    EXPECT_EQ(RenderPitchBend(Flat(1), Flat(1), -1), "No item selected");
    AddMidiItem(AddTrack(project()), 0, 1).Select();
    EXPECT_EQ(RenderPitchBend(Flat(1), Flat(1), -1), "Source is MIDI");

    // The MIDI item is the one selected item at this point, so index 0 is certain to be it.
    project().SelectedItems()[0]->Select(false);
    item.Select();
    // The output folder is gone under its old name, so opening the file fails after the source has
    // been accepted.
    std::filesystem::rename(media, host.resources.Path() / "Elsewhere");
    EXPECT_EQ(RenderPitchBend(Flat(1), Flat(1), -1),
              "Could not write " + Utf8FromPath(media) + "/bendout_0.wav");
    EXPECT_EQ(item.takes.size(), 1u);
}

TEST_F(PitchBendTest, TheControlImportsRendersAndChoosesAResampler)
{
    auto& control = OpenControl();
    TapKey('I');
    EXPECT_EQ(control.statusText, "Imported media OK (WAVE)");
    SaveScreenshot("pitch_bend_control", window->Handle());
    for (int i = 0; i < 30; ++i)
        TapKey('2');
    TapKey('N');
    EXPECT_EQ(control.GetIntProperty(1), 1);
    TapKey('R');
    EXPECT_EQ(control.statusText, "Pitch bend OK!");
    EXPECT_EQ(item.takes.size(), 2u);

    // The answer is set before the right click, since the menu opens and is answered during that
    // click.
    menus().Choose("Sinc, 16 points");
    Click(control.Handle(), standin::MouseButton::Right);
    EXPECT_EQ(control.resampleMode, 2);
    EXPECT_EQ(menus().Shown()[0][0].path, "Project default");

    item.Select(false);
    TapKey('R');
    EXPECT_EQ(control.statusText, "Render error : No item selected");
    AddMidiItem(AddTrack(project()), 0, 1).Select();
    TapKey('I');
    EXPECT_EQ(control.statusText, "Import error : Source is MIDI");
}

TEST_F(PitchBendTest, ASourceThatNamesNoKindStillImports)
{
    item.takes[0]->source->type.clear();
    auto& control = OpenControl();
    TapKey('I');
    EXPECT_EQ(control.statusText, "Imported media OK ()");
}

} // namespace
} // namespace orvik
