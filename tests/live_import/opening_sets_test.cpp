/*
 * Opens set files through the extension, as a user's open would, and checks the project and the
 * console text that follow. One set holds a device with no counterpart, which must appear bypassed
 * under its own name with a warning. The other is the example set, whose effects must arrive
 * without one.
 */
#include "tests/live_import/live_set_test.h"
#include "tests/support/dll_test.h"
#include "tests/support/paths.h"

#include <map>

namespace standin {
namespace {

using OpeningSets = DllTest;

TEST_F(OpeningSets, ShowWhatHasNoCounterpartUnderItsNameAndSayWhy)
{
    host.version = "7.42/x64";
    StartExtension();
    const std::filesystem::path set =
        WriteResourceFile("Sets/Saturated.als", LiveSetWithTrack("<Saturator/>"));

    ASSERT_EQ(Open(set), OpenResult::Opened);

    ASSERT_EQ(project().Tracks().size(), 1U);
    const EffectChain& effects = project().Tracks().front()->effects;
    ASSERT_EQ(effects.Count(), 1);
    EXPECT_EQ(effects.At(0)->ShownName(), "Saturator");
    EXPECT_TRUE(effects.At(0)->bypassed);
    EXPECT_TRUE(std::filesystem::exists(host.resources.Path() / "Effects" / "Commutation" /
                                        "Blank_Fx.jsfx"));
    const HWND console = WindowTitled("Project Load Warning");
    ASSERT_TRUE(console);
    SaveScreenshot("project_load_warning", console);
    EXPECT_THAT(host.console, testing::HasSubstr("not yet supported.\n  \nSaturator\n"));
}

TEST_F(OpeningSets, GiveTheExamplesTracksTheirEffects)
{
    StartExtension();
    ASSERT_EQ(Open(SourcePath("examples/first_set.als")), OpenResult::Opened);

    std::map<std::string, const Effect*> effects;
    for (const auto& track : project().Tracks()) {
        // Only tracks with exactly one effect are entered, so finding a name below also proves
        // that count.
        if (track->effects.Count() == 1)
            effects[track->name] = track->effects.At(0);
    }
    // These checks must come first, because operator[] would insert a null pointer for a missing
    // name and the lines below would dereference it.
    ASSERT_TRUE(effects.contains("Drums"));
    ASSERT_TRUE(effects.contains("A-Room"));
    EXPECT_EQ(effects["Drums"]->name, "VST: ReaComp (Cockos)");
    EXPECT_NEAR(effects["Drums"]->Parameter(1)->value, 0.03, 1e-12);
    EXPECT_EQ(effects["A-Room"]->name, "VST: ReaVerbate (Cockos)");
    EXPECT_EQ(effects["A-Room"]->Parameter(2)->value, 0.8);
    EXPECT_EQ(host.console.find("not yet supported"), std::string::npos);
}

} // namespace
} // namespace standin
