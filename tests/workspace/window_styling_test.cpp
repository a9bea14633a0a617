/*
 * Checks which controls of the host's windows get the embedded typeface and at what weight. The
 * fixture builds plain windows whose controls share one system font at weight 400, then the tests
 * read back the font that each control reports. Windows open at start-up are styled by
 * StartExtension itself, later ones on the next tick and only under certain titles. Further tests
 * guard against styling a list twice and against leaked GDI objects, and the last one calls the
 * weight arithmetic directly.
 */
#include "core/host/embedded_font.h"
#include "gui/leak_watch.h"
#include "gui/wide.h"
#include "tests/support/dll_test.h"
#include "tests/support/plain_windows.h"
#include "theme/list_font.h"

#include <string>

#include <commctrl.h>

namespace orvik {
namespace {

using standin::DllTest;
using standin::MakePopupWindow;
using standin::ToWide;

struct ControlFont {
    std::string face;
    int weight = 0;
    int height = 0;
};

// Asks the control for its font and reads that font's description. A control without a font of its
// own gives an empty face and zeros, as the structure starts zeroed.
ControlFont FontOf(HWND control)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    std::string face;
    // Cuts each character to one byte, which is enough for plain ASCII face names.
    for (const wchar_t* c = font.lfFaceName; *c; ++c)
        face += static_cast<char>(*c);
    return {face, static_cast<int>(font.lfWeight), static_cast<int>(font.lfHeight)};
}

class WindowStyling : public DllTest {
protected:
    /// Like the host's: a list, a list box and a button, each with the system's font at 400.
    HWND OpenHostWindow(std::string_view title)
    {
        // The four handles are overwritten on each call, so they belong to the window opened last
        // and are dead once it is destroyed.
        const HWND window = MakePopupWindow(MainWindow(), title);
        list = Control(window, WC_LISTVIEWW, "List1");
        box = Control(window, L"ListBox", "Files");
        button = Control(window, L"Button", "OK");
        unnamedList = Control(window, WC_TREEVIEWW, "");
        return window;
    }

    HWND Control(HWND parent, const wchar_t* className, std::string_view text)
    {
        const HWND control = CreateWindowW(className, ToWide(text).c_str(), WS_CHILD | WS_VISIBLE,
                                           0, 0, 100, 100, parent, nullptr, nullptr, nullptr);
        // WM_SETFONT doesn't hand over the font: the fixture still owns it and has to keep it
        // while controls use it.
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(systemFont_.get()), FALSE);
        return control;
    }

    HWND list = nullptr;
    HWND box = nullptr;
    HWND button = nullptr;
    HWND unnamedList = nullptr;

private:
    UniqueHandle<HFONT> systemFont_{
        CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, L"Tahoma")};
};

TEST_F(WindowStyling, ListsOfAHostWindowOpenedLaterGetTheTypefaceOnTheNextTick)
{
    StartExtension();
    const HWND explorer = OpenHostWindow("Media Explorer");
    Tick();

    const ControlFont listFont = FontOf(list);
    EXPECT_EQ(listFont.face, kEmbeddedFontFace);
    // The list goes two classes up from 400 to 600, while the list box below takes the typeface
    // and keeps its 400. The height stays at -13.
    EXPECT_EQ(listFont.weight, 600);
    EXPECT_EQ(listFont.height, -13);
    EXPECT_EQ(FontOf(box).face, kEmbeddedFontFace);
    EXPECT_EQ(FontOf(box).weight, 400);
    EXPECT_EQ(FontOf(button).face, "Tahoma");
    // The tree view has no text of its own, and that is how it escapes the new typeface.
    EXPECT_EQ(FontOf(unnamedList).face, "Tahoma");
    EXPECT_EQ(FontOf(unnamedList).weight, 400);

    DestroyWindow(explorer);
    // Counted after one window was styled and destroyed, so that anything made once and kept is
    // already included.
    const int gdiObjects = standin::CountGdiObjects();
    // Destroyed before the tick that would have styled it; the pending work must cope with dead
    // handles and leave no font behind.
    DestroyWindow(OpenHostWindow("Media Explorer"));
    Tick();
    DestroyWindow(OpenHostWindow("Media Explorer"));
    Tick();
    EXPECT_EQ(standin::CountGdiObjects(), gdiObjects);
}

TEST_F(WindowStyling, AListInTwoRestyledWindowsIsStyledOnce)
{
    StartExtension();
    const HWND explorer = MakePopupWindow(MainWindow(), "Media Explorer");
    // A child with the title of another restyled window, so the list inside belongs to both.
    const HWND browser = Control(explorer, L"Static", "Browse FX");
    const HWND inner = Control(browser, WC_LISTVIEWW, "List1");
    Tick();

    // Styled twice, the list would have climbed from 400 to 600 and on to 800.
    EXPECT_EQ(FontOf(inner).weight, 600);
}

TEST_F(WindowStyling, OtherWindowsKeepTheirFonts)
{
    StartExtension();
    OpenHostWindow("Routing Matrix");
    Tick();

    EXPECT_EQ(FontOf(list).face, "Tahoma");
}

TEST_F(WindowStyling, WindowsOpenAtStartUpGetTheTypeface)
{
    // At start-up the title doesn't matter, and no tick is needed before the check.
    OpenHostWindow("Anything");
    StartExtension();

    EXPECT_EQ(FontOf(list).face, kEmbeddedFontFace);
    EXPECT_EQ(FontOf(button).face, "Tahoma");
}

TEST(FontWeights, ClimbTheLadderOfClasses)
{
    // Weights move in steps of 100 and stop at 900: 700 plus two steps is 900, and 950 comes down
    // to it. With no steps, 350 still rounds to 400.
    EXPECT_EQ(StepFontWeight(400, 2), 600);
    EXPECT_EQ(StepFontWeight(700, 2), 900);
    EXPECT_EQ(StepFontWeight(350, 0), 400);
    EXPECT_EQ(StepFontWeight(0, 2), 200);
    EXPECT_EQ(StepFontWeight(950, 0), 900);
}

} // namespace
} // namespace orvik
