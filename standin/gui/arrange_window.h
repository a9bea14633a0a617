#pragma once

#include "gui/window.h"
#include "model/layout/layout.h"

namespace standin {

class Host;

/// The tracks' lanes along the time line.
class ArrangeWindow final : public Window {
public:
    ArrangeWindow(Host& host, HWND parent);

    /// Shows the layout's scroll positions in the bars.
    void SyncScrollBars() const;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(Canvas& canvas) override;
    void OnScroll(Axis axis, WPARAM request) const;
    void OnPress(Point screen, WPARAM keys) const;

    Host& host_;
};

} // namespace standin
