/*
 * Puts text into the simulated host's stored state, runs the settings loader and checks what each
 * variable became.
 */
#include "core/settings.h"

#include "tests/support/host_test.h"

namespace orvik {
namespace {

using SettingsTest = standin::HostTest;

TEST_F(SettingsTest, TakeOnlyValuesThatMeanSomething)
{
    // A number need not be 1 or stand alone: "2" switches a flag on, and " 1x" does so despite its
    // blank and letter.
    const std::pair<const char*, const char*> stored[] = {
        {"g_AutoGrid", "2"},   {"g_AutoLength", "off"}, {"g_AutoExSolo", ""},
        {"g_winclose", " 1x"}, {"g_LiveBehavior", "0"}, {"AutoMuteMasterHardwareIndex", "0"},
    };
    for (const auto& [key, value] : stored)
        host.extensionState.Set(kSettingsSection, key, value);
    LoadExtensionSettings();

    EXPECT_TRUE(g_AutoGrid);
    EXPECT_FALSE(g_AutoLength);
    EXPECT_TRUE(g_AutoExSolo);
    EXPECT_TRUE(g_winclose);
    EXPECT_FALSE(g_LiveBehavior);
    EXPECT_EQ(g_AutoMuteMasterHardwareIndex, 0);
}

} // namespace
} // namespace orvik
