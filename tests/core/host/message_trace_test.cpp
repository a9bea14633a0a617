/*
 * Feeds window messages to the tracer and compares the text that it prints to the fake console,
 * one message at a time.
 */
#include "core/host/message_trace.h"

#include "tests/support/host_test.h"

namespace orvik {
namespace {

using MessageTraceTest = standin::HostTest;

TEST_F(MessageTraceTest, PrintsOneDecodedLine)
{
    const NMHDR header{reinterpret_cast<HWND>(0xAB), 7, static_cast<UINT>(-2)};
    // Parameters that are 0 are mostly left out, and a mouse move prints nothing. In 0xC11C0001
    // the low word is the repeat count, 0x1C the scan code, and bits 24, 30 and 31 give EXT, PREV
    // and UP. 0xF062 loses its low four bits, which the system uses itself. The same 65526 is
    // unsigned for a button message but -10 for WM_MOVE.
    const std::tuple<UINT, WPARAM, LPARAM, std::string_view> cases[] = {
        {WM_MOUSEMOVE, 1, 1, ""},
        {1025, 0, 0, "WM_USER+1\n"},
        {32773, 0, -1, "WM_APP+5 | LPARAM: 0xFFFFFFFFFFFFFFFF (-1)\n"},
        {0x3FE, 16, 0, "0x03FE | WPARAM: 0x0010 (16)\n"},
        {WM_CHAR, 65, 0x001E0001,
         "WM_CHAR | WPARAM: CHAR: 'A' (0x0041) | LPARAM: REPEAT: 1, SCAN: 0x001E\n"},
        {WM_KEYUP, 13, 0xC11C0001,
         "WM_KEYUP | WPARAM: VK_CODE: 0x000D | LPARAM: REPEAT: 1, SCAN: 0x001C, EXT, PREV, UP\n"},
        {WM_SYSCOMMAND, 0xF062, 0, "WM_SYSCOMMAND | WPARAM: SC_TYPE: 0xF060 (CLOSE)\n"},
        {WM_LBUTTONDOWN, 9, 65526,
         "WM_LBUTTONDOWN | WPARAM: KEYS: LBUTTON CTRL  | LPARAM: POS: (65526, 0)\n"},
        {WM_MOVE, 0, 65526, "WM_MOVE | LPARAM: POS: (-10, 0)\n"},
        {WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header),
         "WM_NOTIFY | LPARAM: NMHDR: hwndFrom=0x00AB, idFrom=7, code=4294967294\n"},
    };
    for (const auto& [message, wParam, lParam, line] : cases) {
        host.console.clear();
        LogWindowMessage(message, wParam, lParam);
        EXPECT_EQ(host.console, line);
    }
}

TEST_F(MessageTraceTest, NamesAWindowsTitleAndClass)
{
    const HWND window = CreateWindowExW(0, L"STATIC", L"Grüße", 0, 0, 0, 10, 10, nullptr, nullptr,
                                        nullptr, nullptr);
    PrintWindowTitleAndClass(window);
    DestroyWindow(window);
    // The class is reported as it was registered, not in the capitals used to create the window.
    EXPECT_EQ(host.console, "windowTitle Grüße className Static\n");
}

} // namespace
} // namespace orvik
