/*
 * Loads and unloads real extension DLLs and checks what they leave behind. A deliberately careless
 * one is told what to forget, and the host has to name the leftover and keep it from doing harm.
 * The other tests restart the real DLL and check the counting of GDI objects.
 */
#include "model/rules.h"
#include "tests/support/dll_test.h"
#include "tests/support/paths.h"

namespace standin {
namespace {

using Unloading = DllTest;

TEST_F(Unloading, WhatAnExtensionLeavesBehindIsNamedAndMadeHarmless)
{
    const std::pair<const char*, const char*> cases[] = {
        {"nothing", nullptr},
        {"registration", "\"timer\" was left registered"},
        {"hook", "a Windows hook"},
        {"timer", "a Windows timer"},
        {"procedure", "a subclass of \"Stand-in host\""},
        {"subclass", "a subclass of \"Stand-in host\""},
        {"window", "the window \"Forgotten\""},
        {"class", "the window class Careless"},
        {"static", "a static destructor"},
        {"library", "stayed loaded"},
    };
    for (const auto& [leftover, rule] : cases) {
        SCOPED_TRACE(leftover);
        // Set before Load, since this is how the extension learns what to leave behind.
        SetEnvironmentVariableA("CARELESS_LEAVES", leftover);
        // The Extension is a temporary, destroyed at the end of this statement, so the leftovers
        // are on record when the rules are taken below.
        EXPECT_EQ(Extension{DllPath().parent_path() / "careless_extension.dll"}.Load(
                      MakePluginRecord(host)),
                  1);

        // ElementsAre with one matcher allows exactly one broken rule; "nothing" is the control
        // case and allows none.
        if (rule)
            EXPECT_THAT(TakeBrokenRules(), testing::ElementsAre(testing::HasSubstr(rule)));
        else
            EXPECT_THAT(TakeBrokenRules(), testing::IsEmpty());
        // Input and a tick would reach a hook, timer or window procedure whose code is gone, if
        // one were still in place.
        Click(ArrangeView());
        Tick();
    }
}

TEST_F(Unloading, TheRealDllComesBackAfterARestart)
{
    StartExtension();
    const auto keys = host.registrations.Keys();
    Restart();
    // Guards the comparison below, which two empty lists would also satisfy.
    EXPECT_THAT(keys, testing::Contains("timer"));
    EXPECT_EQ(host.registrations.Keys(), keys);
}

TEST_F(Unloading, GdiObjectsAreCounted)
{
    // Taken first because the process may own other GDI objects; only the difference counts.
    const int before = CountGdiObjects();
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(CountGdiObjects(), before + 1);
    DeleteObject(brush);
    EXPECT_EQ(CountGdiObjects(), before);
}

} // namespace
} // namespace standin
