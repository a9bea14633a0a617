/*
 * Creates windows while the hook is installed and checks which of them are queued, in what order,
 * and that unloading ends it.
 */
#include "core/host/window_creation_hook.h"

#include "base/until_unload.h"
#include "tests/support/plain_windows.h"
#include "tests/support/window_test.h"

namespace orvik {
namespace {

using standin::MakeChildWindow;
using testing::ElementsAre;
using testing::IsEmpty;
using WindowCreationHookTest = standin::WindowTest;

TEST_F(WindowCreationHookTest, QueuesTitledWindowsUntilUnloading)
{
    InstallCbtHook();
    // Not queued: this exact title and a null title. The lower-case and the empty title are.
    MakeChildWindow(MainWindow(), "Orvik Config Settings");
    CreateWindowW(L"Static", nullptr, WS_CHILD, 0, 0, 1, 1, MainWindow(), nullptr, nullptr,
                  nullptr);
    const HWND lowerCase = MakeChildWindow(MainWindow(), "orvik config settings");
    const HWND blank = MakeChildWindow(MainWindow(), "");
    EXPECT_THAT(g_CbtWindowQueue.TakePending(), ElementsAre(lowerCase, blank));

    g_CbtWindowQueue.PutBack({&blank, 1});
    // Windows put back are held until another one is created, and then come out ahead of it.
    EXPECT_THAT(g_CbtWindowQueue.TakePending(), IsEmpty());
    const HWND next = MakeChildWindow(MainWindow(), "next");
    EXPECT_THAT(g_CbtWindowQueue.TakePending(), ElementsAre(blank, next));

    DropInstalledObjects();
    MakeChildWindow(MainWindow(), "too late");
    EXPECT_THAT(g_CbtWindowQueue.TakePending(), IsEmpty());
}

} // namespace
} // namespace orvik
