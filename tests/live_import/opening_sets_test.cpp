#include "tests/live_import/live_set_test.h"
#include "tests/support/dll_test.h"

#include <fstream>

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

} // namespace
} // namespace standin
