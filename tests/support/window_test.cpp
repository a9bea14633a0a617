/*
 * Runs each test with the host's windows open on a private desktop. The constructor opens them,
 * the destructor closes them, and the quit and start hooks do the same around a restart within a
 * test. Steps that look at pixels settle pending messages first, so that they see what has been
 * painted.
 */
#include "tests/support/window_test.h"

#include "base/until_unload.h"
#include "core/plugin_record.h"
#include "tests/support/paths.h"

namespace standin {
namespace {

/// Where the pointer is over no window of the host.
constexpr Point kParkingPlace{1023, 767};

} // namespace

WindowTest::WindowTest()
{
    // The desktop comes before the host's windows, as a window belongs to the desktop its thread
    // is on when it is created.
    EnterPrivateDesktop();
    MoveMouse(kParkingPlace);
    OpenWindows();
}

WindowTest::~WindowTest()
{
    CloseWindows();
}

void WindowTest::ResizeArrange(int width, int height)
{
    windows_->ResizeArrange(width, height);
    Settle();
}

void WindowTest::ChooseFromExtensionsMenu(std::string_view path)
{
    if (const std::optional<int> command = ChooseEntry(frame().OpenExtensionsMenu(), path))
        RunCommand(*command);
}

Screenshot WindowTest::Capture(HWND window)
{
    Settle();
    return Screenshot{window ? window : MainWindow()};
}

COLORREF WindowTest::PixelAt(Point screen)
{
    Settle();
    // The point may lie on a child window, so the capture is of its top-level ancestor.
    return Screenshot{GetAncestor(WindowFromPoint({screen.x, screen.y}), GA_ROOT)}.At(screen);
}

void WindowTest::SaveScreenshot(std::string_view name, HWND window)
{
    const std::filesystem::path folder = DllPath().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(Capture(window).SavePng(folder / PathFromUtf8(std::string{name} + ".png")));
}

void WindowTest::OpenWindows()
{
    windows_.emplace(host);
    orvik::g_ModuleInstance = GetModuleHandleW(nullptr);
    orvik::g_MainWindow = MainWindow();
    PumpMessages();
}

// Installed objects are dropped while the host's windows still exist. It can run in `BeforeQuit`
// and again in the destructor, where resetting an empty optional does nothing.
void WindowTest::CloseWindows()
{
    ReleaseEverything();
    orvik::DropInstalledObjects();
    windows_.reset();
}

} // namespace standin
