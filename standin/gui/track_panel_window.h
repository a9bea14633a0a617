#pragma once

#include "gui/window.h"

namespace standin {

class Host;

/// The tracks' names and controls, beside the arrange view.
class TrackPanelWindow final : public Window {
public:
    TrackPanelWindow(Host& host, HWND parent);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(Canvas& canvas) override;
    void OnPress(Point screen) const;

    Host& host_;
};

} // namespace standin
