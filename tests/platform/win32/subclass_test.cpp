/*
 * Exercises Subclass on a bare STATIC window whose text is written and read back, which shows
 * whether messages still get through when a handler throws or removes itself.
 */
#include "platform/win32/subclass.h"

#include "platform/win32/wide_text.h"
#include "tests/support/window_test.h"

#include <optional>
#include <stdexcept>

namespace orvik {
namespace {

struct SubclassTest : standin::WindowTest {
    ~SubclassTest() override { DestroyWindow(window); }

    HWND window =
        CreateWindowW(L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
};

TEST_F(SubclassTest, AHandlerThatThrowsIsReportedOnceAndItsMessageArrives)
{
    const Subclass subclass{window, "the test",
                            [](WindowMessage&) -> LRESULT { throw std::runtime_error{"broken"}; }};
    WriteWindowText(window, "Sång");
    EXPECT_EQ(ReadWindowText(window), "Sång");
    // The exact match allows one report, however many messages the write and the read send.
    EXPECT_EQ(host.console, "Orvik: internal error in the test: broken\n");
}

TEST_F(SubclassTest, ComesOffFromUnderAnotherExtensionsAndFromInsideItsHandler)
{
    int calls = 0;
    std::optional<Subclass> subclass;
    subclass.emplace(window, "the test", [&](WindowMessage& message) {
        ++calls;
        // This destroys the Subclass while its handler runs, so after it the lambda touches only
        // its parameter and no capture.
        subclass.reset();
        return message.Forward();
    });
    // Static, because only a lambda without captures converts to a WNDPROC.
    static WNDPROC below;
    const WNDPROC foreign = [](HWND target, UINT id, WPARAM wParam, LPARAM lParam) {
        return CallWindowProcW(below, target, id, wParam, lParam);
    };
    // The foreign procedure now lies on top, so the Subclass cannot simply restore the previous
    // one.
    below = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(foreign)));

    WriteWindowText(window, "first");
    EXPECT_EQ(ReadWindowText(window), "first");
    EXPECT_EQ(calls, 1);
}

TEST_F(SubclassTest, LetsGoOfADestroyedWindow)
{
    const Subclass subclass{window, "the test", [](WindowMessage& m) { return m.Forward(); }};
    DestroyWindow(window);
    EXPECT_EQ(subclass.Window(), nullptr);
}

} // namespace
} // namespace orvik
