/*
 * Checks that two floating toolbars and a grid selector are moved into the transport bar under one
 * theme, and left out of it under another. The fixture writes the toolbar definitions and the
 * theme's two parameters first, and each test picks the theme and any open toolbars before
 * StartExtension, which does the first layout. Painting the transport runs the layout again, so
 * tests force a repaint to see whether things move or settle. Places are given in the transport's
 * own coordinates, with a bar 1000 pixels wide.
 */
#include "model/theme.h"
#include "tests/support/dll_test.h"

namespace orvik {
namespace {

using standin::DllTest;

constexpr int kShowFirstToolbar = 41679;
constexpr int kShowSecondToolbar = 41680;

/// Three buttons and a separator: 105 pixels.
constexpr std::string_view kToolbars =
    "[Floating toolbar 1]\nitem_0=1\nitem_1=-1\nitem_2=2\nitem_3=3\n"
    "[Floating toolbar 2]\nitem_0=1\nitem_1=2\nitem_2=-1\nitem_3=3\n";

class TransportLayout : public DllTest {
protected:
    TransportLayout()
    {
        WriteResourceFile("reaper-menu.ini", kToolbars);
        // Tests reach these by position: index 0 is the left indent and index 1 the right. Both
        // values start at 0, and the maximum limits what the layout can store.
        host.theme.parameters = {
            {.name = "tl", .description = "Transport Left Ident", .minimum = 0, .maximum = 400},
            {.name = "tr", .description = "Transport Right Ident", .minimum = 0, .maximum = 1000},
        };
        // The transport spans the main window.
        ResizeArrange(1000 - standin::Display::kTrackPanelAtStart.width, 520);
    }

    // Sets the theme's path and nothing else; no such file is written, so the path is what the
    // tests rely on.
    void UseOwnTheme() { host.theme.file = PathToUtf8Text("ColorThemes/Orvik/Orvik.ReaperTheme"); }

    std::string PathToUtf8Text(std::string_view relative)
    {
        return host.resources.PathText() + "\\" + std::string{relative};
    }

    HWND Transport() { return frame().transport.Handle(); }
    HWND GridSelector() { return standin::WindowTitled("GridComboBox"); }
    HWND Toolbar(int number) { return standin::WindowTitled("Toolbar " + std::to_string(number)); }

    /// In the transport's client area.
    RECT PlaceOf(HWND window)
    {
        RECT bounds{};
        GetWindowRect(window, &bounds);
        // A count of 2 converts the rectangle as two corner points; the null window stands for
        // screen coordinates.
        MapWindowPoints(nullptr, Transport(), reinterpret_cast<POINT*>(&bounds), 2);
        return bounds;
    }

    void Paint()
    {
        InvalidateRect(Transport(), nullptr, FALSE);
        // InvalidateRect alone would leave the painting for later. UpdateWindow has it done at
        // once, so callers can measure right after.
        UpdateWindow(Transport());
    }

    /// Whether a repaint of the transport leaves the window where it was on the screen.
    bool StaysPutOnPaint(HWND window)
    {
        RECT before{};
        GetWindowRect(window, &before);
        Paint();
        RECT after{};
        GetWindowRect(window, &after);
        return EqualRect(&before, &after);
    }

    int Parameter(int index) { return host.theme.parameters[index].value; }
};

TEST_F(TransportLayout, PutsBothToolbarsIntoTheTransportUnderItsOwnTheme)
{
    RECT transport{};
    GetClientRect(Transport(), &transport);
    ASSERT_EQ(transport.right, 1000);
    UseOwnTheme();
    // The first toolbar is already open and the second is not, so start-up meets both cases in one
    // run.
    RunCommand(kShowFirstToolbar);

    StartExtension();

    ASSERT_TRUE(Toolbar(1));
    ASSERT_TRUE(Toolbar(2));
    EXPECT_EQ(GetParent(Toolbar(1)), Transport());
    EXPECT_EQ(GetParent(Toolbar(2)), Transport());
    const RECT left = PlaceOf(Toolbar(1));
    const RECT right = PlaceOf(Toolbar(2));
    EXPECT_EQ(left.left, 7);
    EXPECT_EQ(left.top, 7);
    EXPECT_EQ(left.right - left.left, 105);
    EXPECT_EQ(left.bottom - left.top, 30);
    EXPECT_EQ(right.left, 794);
    EXPECT_EQ(right.right - right.left, 105);
    // The left toolbar's start plus its width: 7 + 105 = 112. The right parameter is the place
    // where the second toolbar starts.
    EXPECT_EQ(Parameter(0), 112);
    EXPECT_EQ(Parameter(1), 794);
    const HWND grid = GridSelector();
    ASSERT_TRUE(grid);
    EXPECT_EQ(GetParent(grid), Transport());
    // The right toolbar ends at 794 + 105 = 899, and the selector follows 30 pixels later.
    EXPECT_EQ(PlaceOf(grid).left, 929);
    EXPECT_TRUE(IsWindow(MainWindow()));
    SaveScreenshot("transport_layout");
}

TEST_F(TransportLayout, ARightClickOnTheGridSelectorOpensTheGridMenu)
{
    UseOwnTheme();
    StartExtension();
    const RECT grid = PlaceOf(GridSelector());
    POINT inside{grid.left + 5, (grid.top + grid.bottom) / 2};
    // The simulated click takes screen coordinates, while PlaceOf gives the transport's.
    ClientToScreen(Transport(), &inside);

    standin::Click(standin::Point{inside.x, inside.y}, standin::MouseButton::Right);
    Tick();

    ASSERT_EQ(menus().Shown().size(), 1u);
    EXPECT_EQ(menus().Shown()[0].front().path, "Smart");

    // A bare spot of the transport, between the left toolbar's end at 112 and the right one's
    // start at 794. The menu count must stay at one.
    POINT elsewhere{400, 20};
    ClientToScreen(Transport(), &elsewhere);
    standin::Click(standin::Point{elsewhere.x, elsewhere.y}, standin::MouseButton::Right);
    Tick();
    EXPECT_EQ(menus().Shown().size(), 1u);
}

TEST_F(TransportLayout, WithoutTheRightToolbarTheSelectorStillMovesIntoTheTransport)
{
    UseOwnTheme();
    // Replaces the fixture's file with one that gives the second toolbar a title but no buttons.
    WriteResourceFile("reaper-menu.ini", "[Floating toolbar 2]\ntitle=Never shown\n");
    StartExtension();

    ASSERT_TRUE(GridSelector());
    EXPECT_EQ(GetParent(GridSelector()), Transport());
    // The same place as with the toolbar, so the selector's position doesn't depend on it.
    EXPECT_EQ(PlaceOf(GridSelector()).left, 929);
}

TEST_F(TransportLayout, PaintingSettlesWhenTheThemeClampsAParameter)
{
    UseOwnTheme();
    // The layout wants 794 but the theme will keep 600. The two can't ever agree, so a layout that
    // refreshed on each difference would do so at every paint.
    host.theme.parameters[1].maximum = 600;
    StartExtension();
    EXPECT_EQ(Parameter(1), 600);
    const int refreshes = host.theme.refreshCount;

    for (int i = 0; i < 3; ++i)
        Paint();

    EXPECT_EQ(host.theme.refreshCount, refreshes);
    // The toolbar goes to the place worked out for it, not to the clamped 600.
    EXPECT_EQ(PlaceOf(Toolbar(2)).left, 794);
}

TEST_F(TransportLayout, AToolbarFloatingOutsideTheTransportIsLeftWhereItIs)
{
    UseOwnTheme();
    StartExtension();
    // Run twice, the toggle closes the embedded toolbar and opens it again as a floating window
    // outside the transport.
    RunCommand(kShowFirstToolbar);
    RunCommand(kShowFirstToolbar);
    ASSERT_TRUE(Toolbar(1));
    ASSERT_NE(GetParent(Toolbar(1)), Transport());
    EXPECT_TRUE(StaysPutOnPaint(Toolbar(1)));
    EXPECT_EQ(PlaceOf(Toolbar(2)).left, 794) << "The embedded one still follows the transport";
}

TEST_F(TransportLayout, WithoutATransportTheSelectorIsHidden)
{
    UseOwnTheme();
    // Done before the start, so the selector finds no transport to move into.
    DestroyWindow(Transport());
    StartExtension();

    ASSERT_TRUE(GridSelector());
    EXPECT_FALSE(IsWindowVisible(GridSelector()));
}

TEST_F(TransportLayout, UnderAnotherThemeTheToolbarsCloseAndNothingMoves)
{
    // Both toolbars are open beforehand and the theme is left as the fixture has it, so start-up
    // has something to close.
    RunCommand(kShowFirstToolbar);
    RunCommand(kShowSecondToolbar);
    StartExtension();

    EXPECT_FALSE(IsOn(kShowFirstToolbar));
    EXPECT_FALSE(IsOn(kShowSecondToolbar));

    RunCommand(kShowSecondToolbar);
    // Opened again by the user, the toolbar must stay where it is even when the transport paints.
    EXPECT_TRUE(StaysPutOnPaint(Toolbar(2)));
    EXPECT_EQ(host.theme.refreshCount, 0);
    EXPECT_EQ(Parameter(1), 0);
    EXPECT_FALSE(GridSelector());
}

} // namespace
} // namespace orvik
