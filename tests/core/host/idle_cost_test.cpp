/*
 * Replaces the global allocation functions with counting ones and asks a series of host lookups
 * twice. The first round may fill caches; the second must not allocate at all.
 */
#include "core/host/host_windows.h"
#include "core/host/theme_metrics.h"
#include "core/host/toolbar_windows.h"
#include "platform/win32/input.h"
#include "tests/support/window_test.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int> g_Allocations = 0;

} // namespace

void* operator new(std::size_t bytes)
{
    ++g_Allocations;
    // The extra byte keeps a request for 0 bytes from reaching malloc as 0, which may return null
    // without being out of memory.
    if (void* memory = std::malloc(bytes + 1))
        return memory;
    throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace orvik {
namespace {

using IdleCostTest = standin::WindowTest;

// Reading a file allocates, so this covers that too.
TEST_F(IdleCostTest, WhatTheTimerAsksAllocatesNothingWhileNothingChanges)
{
    const auto menus = WriteResourceFile(
        "reaper-menu.ini",
        "[Floating MIDI toolbar 3]\ntitle=A title too long to be stored inline\n");
    // A file written just now could change again under the same stamp, so its age matters to a
    // cache that goes by the stamp.
    std::filesystem::last_write_time(menus, std::filesystem::last_write_time(menus) -
                                                std::chrono::hours{1});
    DestroyWindow(frame().transport.Handle());

    const auto askEverything = [] {
        IsAnyButtonOrModifierDown();
        GetThemeDpiScale();
        GetTimelineWindow();
        FindTransportWindow();
        FindMediaExplorerWindow();
        FindFxBrowserWindow();
        FindItemPropertiesWindow();
        FindMainToolbarWindow();
        FindToolbarWindow(3, ToolbarKind::FloatingMidi);
        ComputeScaledToolbarWidth(ToolbarKind::PianoRoll, 0);
    };
    g_Allocations = 0;
    askEverything();
    // Proves that the counter works and resets it for the second round.
    ASSERT_GT(g_Allocations.exchange(0), 0);
    askEverything();
    EXPECT_EQ(g_Allocations.load(), 0);
}

} // namespace
} // namespace orvik
