/*
 * Checks how a drawn control places its window, paints its bitmap, passes on mouse and key input,
 * and behaves once its window is gone. A recording subclass turns each callback into a short line
 * of text, and the tests compare the whole list, so order and extra events count as well. Input
 * goes through real windows and messages, which means that a control has to be clicked before it
 * receives keys. The last tests destroy the window first and then keep using the control object,
 * which outlives it.
 */
#include "base/until_unload.h"
#include "tests/support/window_test.h"
#include "ui/dialog_window.h"
#include "ui/drawn/lice_control.h"

#include <fmt/format.h>

#include <cstdint>

namespace orvik {
namespace {

using namespace standin;
using testing::ElementsAre;

/// Writes down what the kit tells it.
class RecordingControl : public LiceControl {
public:
    using LiceControl::LiceControl;

    // The bitmap's colour has alpha in the top byte, so a screen pixel reads back as RGB(0x33,
    // 0x66, 0x99).
    void Paint(gfx::Bitmap& bitmap) override { bitmap.GetCanvas().Clear(0xFF336699); }
    void MousePressed(const MouseEvent& event) override { Note("press", event); }
    void MouseDoubleClicked(const MouseEvent& event) override { Note("double", event); }
    void MouseReleased(const MouseEvent& event) override { Note("release", event); }
    void MouseMoved(const MouseEvent& event) override
    {
        // Left is number 0. Moves that carry it are dropped, so the expected lists don't depend on
        // plain pointer movement.
        if (event.button != orvik::MouseButton::Left)
            Note("move", event);
    }
    bool KeyPressed(ModifierKeys modifiers, int key) override
    {
        // Shift is not written down, so a test can't tell from this text whether it was held.
        events.push_back(fmt::format("key {}{}{}", key, modifiers.control ? " ctrl" : "",
                                     modifiers.alt ? " alt" : ""));
        return false;
    }
    std::string GetTypeName() const override { return "Recording"; }

    std::vector<std::string> events;

private:
    // The " +" stands for one or more modifiers without saying which.
    void Note(std::string_view what, const MouseEvent& event)
    {
        events.push_back(fmt::format("{} {}{}", what, static_cast<int>(event.button),
                                     event.modifiers.IsNone() ? "" : " +"));
    }
};

struct DrawnControlTest : WindowTest {
    DrawnControlTest() { window.SetSize(400, 400); }

    DialogWindow window{MainWindow(), "Drawn"};
    // The window creates and owns the control, so it has to be declared first.
    RecordingControl& control = window.Add<RecordingControl>();
};

TEST_F(DrawnControlTest, StartsAt20By60AndShowsItsWholeBitmap)
{
    const Rect bounds = BoundsOf(control.Handle());
    EXPECT_EQ(bounds, (Rect{ToScreen(window.Handle(), {20, 60}).x,
                            ToScreen(window.Handle(), {20, 60}).y, 200, 200}));
    control.SetBounds({.x = 10, .width = 120, .y = 30, .height = 50});
    // With a size of 120 by 50 this is the last pixel in the corner, which proves that the bitmap
    // grew with the window.
    EXPECT_EQ(PixelAt(ToScreen(control.Handle(), {119, 49})), RGB(0x33, 0x66, 0x99));
    EXPECT_EQ(GetClientBounds(control.Handle()), (ControlBounds{0, 120, 0, 50}));
}

TEST_F(DrawnControlTest, ReportsButtonsAsTheKitNumbersThem)
{
    const Point centre = BoundsOf(control.Handle()).Center();
    Click(centre, standin::MouseButton::Right);
    EXPECT_TRUE(control.HasFocus());
    EXPECT_EQ(LastPressedLiceWindow(), control.Handle());
    MoveMouse(centre);
    {
        // Shift stays down for the whole drag, yet the list expects "release 0" without a plus: a
        // release reports neither its button nor its modifiers.
        const HeldKeys shift{VK_SHIFT};
        Drag(centre, {centre.x + 10, centre.y}, 1, standin::MouseButton::Middle);
    }
    // The second press of a double click arrives as "double" in place of "press", which makes four
    // events: press, release, double, release.
    DoubleClick(centre);
    Click(centre, standin::MouseButton::Right);
    DoubleClick(centre); // Only the left double click counts as one.

    EXPECT_THAT(control.events,
                ElementsAre("press 1", "release 0", "press 2 +", "move 2 +", "release 0", "press 0",
                            "release 0", "double 0", "release 0", "press 1", "release 0", "press 0",
                            "release 0", "double 0", "release 0"));
}

TEST_F(DrawnControlTest, TranslatesKeysToItsOwnCodes)
{
    // Gives the control the focus; its press and release therefore lead the expected list.
    Click(control.Handle());
    {
        const HeldKeys ctrl{VK_CONTROL};
        TapKey(VK_F5);
    }
    {
        const HeldKeys alt{VK_MENU};
        TapKey(VK_F4);
    }
    // Five keys give four events, because VK_OEM_1 is not passed on. Letters, digits and Delete
    // keep their virtual key codes, while the arrow gets a code of its own.
    for (const int key : {VK_LEFT, VK_OEM_1, int{'Q'}, int{'7'}, VK_DELETE})
        TapKey(key);
    EXPECT_THAT(control.events, ElementsAre("press 0", "release 0", "key 4110 ctrl", "key 4109 alt",
                                            "key 4101", "key 81", "key 55", "key 46"));
}

TEST_F(DrawnControlTest, ItsKeysCanReachItAheadOfTheHost)
{
    MSG message{.hwnd = control.Handle(), .message = WM_KEYDOWN, .wParam = 'A'};
    reaper::AcceleratorRecord record = control.AcceleratorHook();
    // In REAPER's hook 0 means that the key is not ours, and -1 hands it to the window that has
    // the focus.
    EXPECT_EQ(record.translate(&message, &record), 0); // Not pressed yet.
    Click(control.Handle());
    EXPECT_EQ(record.translate(&message, &record), -1);
    // The control was pressed last, but a message for another window still has to be left to the
    // host.
    message.hwnd = window.Handle();
    EXPECT_EQ(record.translate(&message, &record), 0);
}

TEST_F(DrawnControlTest, TheWindowClassGoesAtUnloadEvenWhileAControlIsKept)
{
    // Windows refuses to unregister a class while one of its windows exists, so the control's
    // window must be destroyed before the class, even though the object lives on.
    DropInstalledObjects();
    WNDCLASSW found{};
    EXPECT_FALSE(GetClassInfoW(nullptr, L"SWELLPlainChildWindow", &found));
    EXPECT_EQ(control.Handle(), nullptr);
}

TEST_F(DrawnControlTest, LosesItsWindowWithTheDialog)
{
    DestroyWindow(window.Handle());
    EXPECT_EQ(control.Handle(), nullptr);
    control.SetBounds({.width = 10, .height = 10});
    Settle();
    // A region left over from before would make the final check meaningless, so the main window
    // has to start without one.
    ASSERT_FALSE(GetUpdateRect(MainWindow(), nullptr, FALSE));
    // Win32 takes a null window in InvalidateRect as a request to redraw every window, so a
    // control without a window must not pass its handle on.
    control.Repaint();
    EXPECT_FALSE(GetUpdateRect(MainWindow(), nullptr, FALSE)) << "Nothing else is redrawn";
}

TEST_F(DrawnControlTest, SaysWhichControlGotNoWindow)
{
    DestroyWindow(window.Handle());
    // Leaves the console with nothing but the message from the failed creation.
    host.console.clear();
    RecordingControl& orphan = window.Add<RecordingControl>();

    EXPECT_EQ(orphan.Handle(), nullptr);
    EXPECT_EQ(host.console, fmt::format("Failed to create window for LiceControl {:016X}\n",
                                        reinterpret_cast<std::uintptr_t>(&orphan)));
    // Without a window there is nothing to resize, and the bounds stay empty.
    orphan.SetSize(10, 10);
    EXPECT_EQ(orphan.GetBounds(), ControlBounds{});
}

} // namespace
} // namespace orvik
