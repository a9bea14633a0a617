/*
 * Runs the diagnostic actions against the test host and checks what they print on its console or
 * change in its project. Some are called directly, others through an `action_entry`, whose `val`
 * carries the controller value. The render test goes further and reads back the WAV files that
 * were written to the project's media folder.
 */
#include "base/text.h"
#include "tests/support/audio_files.h"
#include "tests/support/host_test.h"
#include "tools/diagnostics/parallel_pitch_render.h"
#include "tools/diagnostics/test_actions.h"
#include "tools/diagnostics/zone_readout.h"

#include <fmt/format.h>

namespace orvik {
namespace {

using namespace standin;
using DiagnosticsTest = HostTest;

TEST_F(DiagnosticsTest, TheZoneReadoutNamesTheZone)
{
    DebugPrintZone(ArrangeZone::Nozone);
    DebugPrintZone(ArrangeZone::EnvelopeSegEdit);
    // Zone 14 prints the same name as `Nozone` itself.
    DebugPrintZone(ArrangeZone{14});
    EXPECT_EQ(host.console,
              "ZoneElementsTT[pop + 1] Nozone\nZoneElementsTT[pop + 1] EnvelopeSegEdit\n"
              "ZoneElementsTT[pop + 1] Nozone\n");
}

TEST_F(DiagnosticsTest, TheCycleCountsThroughThreeStates)
{
    action_entry action{"Cycle", "CYCLE", ToggleState::None, CycleStateTestAction, 0};
    // The fourth run is there to show the wrap from state 2 back to 0.
    for (int i = 0; i < 4; ++i)
        action.Run();
    EXPECT_EQ(host.console, "action in cycle state 0\naction in cycle state 1\n"
                            "action in cycle state 2\naction in cycle state 0\n");
}

TEST_F(DiagnosticsTest, AControllerValueSetsThePitchOfTheSelectedTakes)
{
    Item& item = AddAudioItem(AddTrack(project()), 0, 1);
    item.Select();
    Item& other = AddAudioItem(AddTrack(project()), 0, 1);
    action_entry action{"Pitch", "PITCH", ToggleState::None, PitchFromValueTestAction, 0};
    // 0 to 127 spreads evenly over -12 to 12 semitones. The middle falls between two values, so 64
    // gives about 0.094 and not 0.
    for (const auto& [value, semitones] :
         std::vector<std::pair<int, double>>{{0, -12}, {127, 12}, {64, 64 * 24 / 127.0 - 12}}) {
        action.val = value;
        action.Run();
        EXPECT_DOUBLE_EQ(item.ActiveTake()->pitch, semitones) << value;
    }
    EXPECT_EQ(other.ActiveTake()->pitch, 0.0);
}

TEST_F(DiagnosticsTest, TheSanityTestListsElevenTracks)
{
    for (int i = 0; i < 12; ++i)
        AddTrack(project(), "T" + std::to_string(i));
    TrackNameSanityTest();
    std::vector<std::string> lines = SplitText(host.console, '\n');
    // Twelve tracks were added, but the lines are those of T0 to T10 and the closing message; T11
    // is left out.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_THAT(lines[10], testing::EndsWith(" T10"));
    EXPECT_EQ(lines[11], "sanity failed");
}

TEST_F(DiagnosticsTest, TheParallelRenderWritesEachItemIntoTheProjectFolder)
{
    // Nothing is selected yet, so this run has to print nothing.
    ParallelPitchRenderTest();
    EXPECT_EQ(host.console, "");

    const auto media = host.resources.Path() / "Media";
    std::filesystem::create_directories(media);
    for (int i = 0; i < 2; ++i) {
        const std::string file = Utf8FromPath(media / fmt::format("in{}.wav", i));
        WriteToneFile(file, 2, 44100, 1.0, 220.0 * (i + 1), 0.5);
        AddAudioItem(AddTrack(project()), 0, 1, file).Select();
    }
    ParallelPitchRenderTest();

    // The slash is added as text, since joining with the path operator would give a backslash on
    // Windows and the printed line would not match.
    EXPECT_THAT(host.console,
                testing::StartsWith("sink fn : " + Utf8FromPath(media) + "/out_0.wav\n"));
    EXPECT_THAT(host.console, testing::HasSubstr("\nall done in "));
    for (int i = 0; i < 2; ++i) {
        const auto rendered = ReadWavFile(Utf8FromPath(media) + fmt::format("/out_{}.wav", i));
        ASSERT_TRUE(rendered) << i;
        EXPECT_NEAR(static_cast<double>(rendered->Frames()), 44100, 8192);
        // The tones of 220 and 440 Hz tell the files apart, so this also shows that each output
        // holds the audio of its own item.
        EXPECT_NEAR(MeasureFrequency(*rendered), 220.0 * (i + 1), 2);
    }
}

} // namespace
} // namespace orvik
