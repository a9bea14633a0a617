/*
 * Loads and unloads the built library against a test host and checks what it registers, reports
 * and leaves behind. A load returns 1 when the extension stays and 0 when it refuses. The tests
 * provoke trouble beforehand by hiding host functions, refusing registrations or spoiling the
 * plugin record, and then tell the paths apart by console text and message boxes.
 */
#include "core/update/distribution.h"
#include "tests/support/dll_test.h"
#include "tests/support/paths.h"

#include <fmt/format.h>

namespace standin {
namespace {

using EntryPointTest = DllTest;
using testing::IsEmpty;
using testing::IsSupersetOf;

TEST_F(EntryPointTest, LoadsAndLeavesNothingBehind)
{
    StartExtension();
    EXPECT_THAT(host.registrations.Keys(),
                IsSupersetOf({"csurf_inst", "gaccel", "hookcommand", "hookcommand2",
                              "projectconfig", "timer", "toggleaction"}));

    UnloadExtension();
    EXPECT_THAT(host.registrations.Keys(), IsEmpty());
    // A window coming and going, and the ticks after it, would call into the unloaded library if a
    // hook or timer were left.
    DestroyWindow(
        CreateWindowW(L"STATIC", L"Later", 0, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr));
    Tick(3);
}

TEST_F(EntryPointTest, SilentlyRefusesARecordThatItCannotUse)
{
    // Three good records, each then spoiled in one field, so that every refusal has a single
    // cause.
    std::vector records(3, MakePluginRecord(host));
    records[0].callerVersion = 0x20D;
    records[1].lookupFunction = nullptr;
    records[2].registerFunction = nullptr;
    for (const reaper::PluginRecord& record : records)
        EXPECT_EQ(LoadExtension(record), 0);
    EXPECT_THAT(host.boxes.Shown(), IsEmpty());
}

TEST_F(EntryPointTest, SaysHowManyFunctionsTheHostLacks)
{
    HideFunction(host, "ViewPrefs");
    EXPECT_EQ(LoadExtension(), 0);
    ASSERT_EQ(host.boxes.Shown().size(), 1U);
    EXPECT_EQ(host.boxes.Shown()[0].title, "Orvik extension error");
    EXPECT_EQ(host.boxes.Shown()[0].text, "Failed to load 1 expected API function(s)");
}

TEST_F(EntryPointTest, NeedsTheHostsScrollBars)
{
    HideFunction(host, "CoolSB_SetScrollPos");
    EXPECT_EQ(LoadExtension(), 0);
    EXPECT_EQ(host.console, "Loading  Unable to import CoolSB_GetScrollInfo function.\n");
}

TEST_F(EntryPointTest, ARefusalLateInLoadingTakesBackWhatWasRegistered)
{
    // Fails the load after other registrations have gone through, so there is something to
    // withdraw.
    host.registrations.Refuse("projectimport");
    EXPECT_EQ(LoadExtension(), 0);
    EXPECT_THAT(host.registrations.Keys(), IsEmpty());

    // The library is gone; the host's windows and timers carry on without it.
    DestroyWindow(
        CreateWindowW(L"STATIC", L"Later", 0, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr));
    Tick(3);
}

TEST_F(EntryPointTest, GoesOnWhenASurfaceOrHookIsRefused)
{
    // Three troubles at once, none of them fatal: the load still returns 1.
    HideFunction(host, "relative_fn");
    host.registrations.Refuse("csurf_inst");
    host.registrations.Refuse("hookcommand");

    EXPECT_EQ(LoadExtension(), 1);
    EXPECT_EQ(host.console, "TimeSlice init error.\n");
    ASSERT_EQ(host.boxes.Shown().size(), 1U);
    EXPECT_EQ(host.boxes.Shown()[0].text, "Could not register hookcommand");
}

TEST_F(EntryPointTest, ASecondLoadReplacesTheSurfaceAndRegistersTheActionsAgain)
{
    ASSERT_EQ(LoadExtension(), 1);
    // Counted after the first load, so the test holds for any number of actions.
    const std::size_t actions = host.registrations.Count("gaccel");
    ASSERT_EQ(LoadExtension(), 1);
    EXPECT_EQ(host.registrations.Count("csurf_inst"), 1U);
    EXPECT_EQ(host.registrations.Count("gaccel"), 2 * actions);
}

TEST_F(EntryPointTest, TheSampleToggleSurvivesARestart)
{
    StartExtension();
    EXPECT_FALSE(IsOn("EXAMPLE_ACTION_02"));
    RunAction("EXAMPLE_ACTION_02");
    // The action itself saves the state, as text, without waiting for an unload.
    EXPECT_EQ(host.extensionState.Get("simple_extension", "toggleaction_state"), "1");
    Restart();
    EXPECT_TRUE(IsOn("EXAMPLE_ACTION_02"));

    RunAction("EXAMPLE_ACTION_02");
    EXPECT_FALSE(IsOn("EXAMPLE_ACTION_02"));
    EXPECT_EQ(host.extensionState.Get("simple_extension", "toggleaction_state"), "0");
}

TEST(EntryPoint, TheLibraryShowsTheVersionThatTheUpdateCheckCompares)
{
    const std::wstring file = DllPath().wstring();
    // The size is 0 when the file has no version resource, which leaves the buffer empty.
    std::vector<char> info(GetFileVersionInfoSizeW(file.c_str(), nullptr));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    // Will point into info, which therefore has to outlive it.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // Each DWORD holds two parts, the high word first: 0x00010002 and 0x00030004 give "1,2,3,4".
    const std::string version =
        fmt::format("{},{},{},{}", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                    HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(version, orvik::GetOwnVersion());
}

} // namespace
} // namespace standin
