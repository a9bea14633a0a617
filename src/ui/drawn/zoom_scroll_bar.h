#pragma once

#include "ui/drawn/lice_control.h"

#include <functional>

namespace orvik {

/// A bar with two handles that sets a range within 0..1. Told of the range on every drag step,
/// through `onRangeChanged` and then `RangeChanged`.
class ZoomScrollBar : public LiceControl {
public:
    enum Part { kNoPart = 0, kStartHandle = 1, kEndHandle = 2, kBar = 3 };

    explicit ZoomScrollBar(DialogWindow& parent) : LiceControl{parent} {}

    /// 0 the start, 1 the end.
    double GetFloatProperty(int which) const override;
    void SetFloatProperty(int which, double value) override;

    void CheckHover() override;
    void Paint(gfx::Bitmap& bitmap) override;
    void MousePressed(const MouseEvent& event) override;
    void MouseMoved(const MouseEvent& event) override;
    void MouseReleased(const MouseEvent&) override { m_mouseDown = false; }
    void MouseLeft() override;
    std::string GetTypeName() const override { return "ZoomScrollBar"; }

    Part HitTest(int x) const;

    std::function<void(double start, double end)> onRangeChanged;

private:
    void Drag(int x);

    double m_rangeStart = 0.0;
    double m_rangeEnd = 1.0;
    Part m_hoverPart = kNoPart;
    int m_lastX = 0;
    bool m_mouseDown = false;
};

} // namespace orvik
