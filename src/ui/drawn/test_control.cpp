#include "ui/drawn/test_control.h"

#include "core/console.h"
#include "ui/popup_menu.h"

#include <fmt/format.h>

namespace orvik {
namespace {

constexpr int kNumberedItems = 10;
constexpr gfx::Color kPoint = 0xFFC8C8C8;
constexpr gfx::Color kSelectedPoint = 0xFFFFFF00;

} // namespace

TestControl::TestControl(DialogWindow& parent, bool /*optionFlag*/) : LiceControl{parent} {}

void TestControl::Paint(gfx::Bitmap& bitmap)
{
    gfx::Canvas canvas = bitmap.GetCanvas();
    canvas.Clear(gfx::kOpaque);
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const TestPoint& point = points[i];
        const int side = static_cast<int>(point.size > 0 ? point.size : m_pointSize);
        canvas.FillRect({static_cast<int>(point.x * bitmap.Width()) - side / 2,
                         static_cast<int>(point.y * bitmap.Height()) - side / 2, side, side},
                        {.color = i == selectedPoint ? kSelectedPoint : kPoint});
    }
}

void TestControl::MousePressed(const MouseEvent& event)
{
    if (std::exchange(g_TestMenuJustShown, false))
        return;
    const ModifierKeys& keys = event.modifiers;
    switch (event.button) {
    case MouseButton::Left:
        if (keys.windows) {
            PrintToConsole("you pressed left button with Windows key down\n");
        } else if (keys.control) {
            PrintToConsole("you pressed left button with control key down\n");
        } else if (keys.shift) {
            PrintToConsole("you pressed left button with shift key down\n");
            m_mouseDown = true;
        } else if (keys.alt) {
            PrintToConsole("you pressed left button with alt key down\n");
        } else {
            m_mouseDown = true;
        }
        break;
    case MouseButton::Right:
        if (keys.alt && keys.shift)
            PrintToConsole("you pressed right button with alt and shift keys down\n");
        else
            ShowMenu(event);
        break;
    case MouseButton::Middle: PrintToConsole("you pressed the middle button!\n"); break;
    }
}

void TestControl::ShowMenu(const MouseEvent& event)
{
    PopupMenu menu{Handle()};
    menu.AddItem("First action", [](auto) { PrintToConsole("first action chosen\n"); });
    if (selectedPoint >= 0) {
        menu.AddItem("Control last touched parameter with X position", {});
        menu.AddItem("Control last touched parameter with Y position", {});
        menu.AddItem("Remove point", [this](auto) {
            RemoveSelectedPoint();
            Repaint();
        });
    }
    for (int number = 1; number <= kNumberedItems; ++number) {
        menu.AddItem(std::to_string(number), [number](auto) {
            PrintToConsole(fmt::format("You chose number {}\n", number));
        });
    }
    g_TestMenuJustShown = true;
    menu.Show(event.x, event.y);
}

void TestControl::RemoveSelectedPoint()
{
    if (selectedPoint >= 0 && selectedPoint < static_cast<int>(points.size()))
        points.erase(points.begin() + selectedPoint);
    selectedPoint = -1;
}

bool TestControl::KeyPressed(ModifierKeys modifiers, int key)
{
    if (key == VK_BACK) {
        if (modifiers.alt) {
            points.clear();
            selectedPoint = -1;
        } else if (selectedPoint >= 0 && selectedPoint < static_cast<int>(points.size())) {
            RemoveSelectedPoint();
        }
    }
    if (key >= kKeyF1 && key <= kKeyF12)
        PrintToConsole(fmt::format("F{} pressed\n", key - kKeyF1 + 1));
    if (!modifiers.IsNone() && modifiers.control && (key == kKeyRight || key == kKeyLeft)) {
        const int count = static_cast<int>(points.size());
        selectedPoint += key == kKeyRight ? 1 : -1;
        if (selectedPoint >= count)
            selectedPoint = 0;
        else if (selectedPoint < 0)
            selectedPoint = count - 1;
    }
    Repaint();
    return false;
}

} // namespace orvik
