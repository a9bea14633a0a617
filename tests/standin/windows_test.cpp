/*
 * Drives the host's real windows with mouse and keyboard input and checks them from outside,
 * through Win32 calls, pixels and the messages they received. The tests cover the window tree,
 * painting, input and accelerator hooks, scrolling, and the boxes and menus that are answered by a
 * script. Answers have to be queued before the call that opens the box or menu, as that call
 * returns only when it is over.
 */
#include "gui/palette.h"
#include "tests/support/window_test.h"

namespace standin {
namespace {

using testing::ElementsAre;

using Windows = WindowTest;

std::vector<UINT> MessagesOf(const Window& window)
{
    std::vector<UINT> messages;
    for (const InputMessage& input : window.ReceivedInput()) {
        // The number of mouse moves depends on how the pointer travels, so they are left out to
        // keep the lists exact.
        if (input.message != WM_MOUSEMOVE)
            messages.push_back(input.message);
    }
    return messages;
}

TEST_F(Windows, AreWhereAnExtensionLooksForThem)
{
    EXPECT_EQ(GetDlgItem(reaper::GetMainHwnd(), 1000), ArrangeView());
    EXPECT_TRUE(FindWindowExW(MainWindow(), nullptr, L"REAPERTCPDisplay", nullptr));
    EXPECT_TRUE(FindWindowExW(MainWindow(), nullptr, L"REAPERTimeDisplay", L"timeline"));
    EXPECT_TRUE(FindWindowExW(MainWindow(), nullptr, nullptr, L"Transport"));
    EXPECT_TRUE(reaper::ValidatePtr(ArrangeView(), "HWND"));

    EXPECT_EQ(BoundsOf(ArrangeView()), Display::kArrangeAtStart);
    ResizeArrange(1000, 400);
    // The size set is the outer one; 17 pixels go on each axis, 1000 - 983 and 400 - 383, and the
    // layout has to work with what remains.
    EXPECT_EQ(ClientAreaOf(ArrangeView()), (Rect{0, 0, 983, 383}));
    EXPECT_EQ(host.layout.ClientBounds().width, 983);

    reaper::ShowConsoleMsg("Hello\n");
    EXPECT_TRUE(IsWindowVisible(WindowTitled("ReaScript console output")));
    // The console appears without taking the focus from the arrange view.
    EXPECT_EQ(GetFocus(), ArrangeView());
}

TEST_F(Windows, PaintWhatTheLayoutPlacesAndFollowEdits)
{
    Item& item = AddAudioItem(AddTrack(project()), 1.0, 2.0);
    const Rect body = host.layout.BoundsOf(item);
    // Five pixels in from the corner, clear of the edge, which changes colour once the item is
    // selected.
    const Point inside{body.x + 5, body.y + 5};
    EXPECT_EQ(PixelAt(inside), palette::kItem);
    EXPECT_EQ(PixelAt({body.Right() + 5, inside.y}), palette::kTrackLane);

    Click(inside);
    EXPECT_TRUE(item.selected);
    EXPECT_EQ(PixelAt({body.x, inside.y}), palette::kSelection);
    EXPECT_EQ(Capture(ArrangeView()).At({body.x, inside.y}), palette::kSelection);
}

TEST_F(Windows, InputIsReal)
{
    const Point at = ToScreen(ArrangeView(), {100, 50});
    Click(at);
    // Two single clicks on one spot must not merge into a double click: the list below has two
    // plain pairs before the DoubleClick, whose second press is the WM_LBUTTONDBLCLK.
    Click(at);
    DoubleClick(at);
    EXPECT_THAT(MessagesOf(frame().arrange),
                ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP,
                            WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP));

    // Holds the key down for as long as the object lives, so it needs a name; a temporary would
    // let go at once.
    const HeldKeys control{VK_CONTROL};
    PressMouse();
    MoveMouse({at.x + 7, at.y});
    const InputMessage move = frame().arrange.ReceivedInput().back();
    EXPECT_EQ(move.message, UINT{WM_MOUSEMOVE});
    EXPECT_EQ(move.wParam, WPARAM{MK_CONTROL | MK_LBUTTON});
    EXPECT_EQ(move.position, (Point{107, 50}));
    // A negative value has the top bit set, which means that the key is down now.
    EXPECT_LT(GetAsyncKeyState(VK_CONTROL), 0);
    EXPECT_LT(GetAsyncKeyState(VK_LBUTTON), 0);
}

TEST_F(Windows, KeysPassTheAcceleratorHooksFirst)
{
    reaper::AcceleratorRecord hook{.translate = [](MSG* message, reaper::AcceleratorRecord*) {
        // A result of 1 takes the message and 0 lets it through. The press and the release carry
        // the same key code, so F1 leaves no trace and F2 gives two messages.
        return message->wParam == VK_F1 ? 1 : 0;
    }};
    reaper::plugin_register("accelerator", &hook);
    TapKey(VK_F1);
    TapKey(VK_F2);
    EXPECT_THAT(MessagesOf(frame().arrange), ElementsAre(WM_KEYDOWN, WM_KEYUP));

    HWND edit = CreateWindowW(L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 20, ArrangeView(),
                              nullptr, nullptr, nullptr);
    // The click gives the field the focus, without which the text would go elsewhere.
    Click(edit);
    TypeText("Sång 音");
    EXPECT_EQ(TextOf(edit), "Sång 音");
}

TEST_F(Windows, TheViewFollowsAThumbBeyondSixteenBitsOnceItIsTold)
{
    constexpr int kPosition = 100'000;
    reaper::CoolSB_SetScrollPos(ArrangeView(), SB_HORZ, kPosition, TRUE);
    // Setting the position only moves the thumb; the view waits for the message.
    EXPECT_EQ(host.layout.VisibleTime().start, 0.0);
    // The message has room for 16 bits, so 100,000 arrives as 34,464. The view has to ask the
    // scroll bar for the full position: 100,000 pixels at 100 a second are 1000 s.
    SendMessageW(ArrangeView(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, kPosition), 0);

    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    ASSERT_TRUE(reaper::CoolSB_GetScrollInfo(ArrangeView(), SB_HORZ, &info));
    EXPECT_EQ(info.nPos, kPosition);
    EXPECT_EQ(host.layout.VisibleTime().start, 1000.0);
}

TEST_F(Windows, BoxesAndMenusOfWindowsAreAnsweredAndRecorded)
{
    // Starts as true, so the test also fails if whileOpen never runs.
    bool wasEnabled = true;
    host.boxes.whileOpen = [&] { wasEnabled = IsWindowEnabled(MainWindow()); };
    host.boxes.Answer(Button::Ok);
    EXPECT_EQ(MessageBoxW(MainWindow(), L"Radera å?", L"Title", MB_OKCANCEL | MB_ICONWARNING),
              IDOK);
    EXPECT_EQ(host.boxes.Shown().at(0).text, "Radera å?");
    EXPECT_FALSE(wasEnabled);
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));

    HMENU menu = CreatePopupMenu();
    HMENU submenu = CreatePopupMenu();
    AppendMenuW(submenu, MF_CHECKED, 7, L"Inner");
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), L"Outer");
    menus().Choose("Outer > Inner");
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, MainWindow(), nullptr), 7);
    // The choice was used up by the first menu, so this one closes with nothing chosen.
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, MainWindow(), nullptr), 0);
    // The items of submenus follow their parent in one list: "Outer" is 0 and "Inner" is 1.
    EXPECT_TRUE(menus().Shown().at(0).at(1).checked);
    // Destroys the submenu as well, since it is attached to this menu.
    DestroyMenu(menu);

    // The common controls' own, such as an edit field's on a right-click.
    HWND field = CreateWindowExW(0, L"Edit", L"text", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20,
                                 ArrangeView(), nullptr, nullptr, nullptr);
    Click(field, MouseButton::Right);
    // Two menus from above and this one; the check has to stop the test before back() is used on a
    // missing entry.
    ASSERT_EQ(menus().Shown().size(), 3U);
    EXPECT_FALSE(menus().Shown().back().empty());
    DestroyWindow(field);
}

} // namespace
} // namespace standin
