#pragma once

#include "ui/drawn/lice_control.h"

#include <functional>
#include <string>
#include <vector>

namespace orvik {

/// A surface for trying out the kit: it reports buttons, modifiers and function keys on the
/// console, offers a context menu, and keeps points of which keys select and delete one.
class TestControl : public LiceControl {
public:
    struct TestPoint {
        double x = 0.0;
        double y = 0.0;
        double size = 0.0;
        int flags = 0;
    };

    /// The flag is a choice that no behaviour reads.
    TestControl(DialogWindow& parent, bool optionFlag);

    void Paint(gfx::Bitmap& bitmap) override;
    void MousePressed(const MouseEvent& event) override;
    void MouseReleased(const MouseEvent&) override { m_mouseDown = false; }
    bool KeyPressed(ModifierKeys modifiers, int key) override;
    std::string GetTypeName() const override { return "MultiXYControl"; }

    std::vector<TestPoint> points;
    /// -1 for none.
    int selectedPoint = -1;

private:
    void ShowMenu(const MouseEvent& event);
    void RemoveSelectedPoint();

    float m_pointSize = 10.0F;
    bool m_mouseDown = false;
};

/// Set while the test control's menu is open, so that the press that closes it does nothing else.
inline bool g_TestMenuJustShown = false;

} // namespace orvik
