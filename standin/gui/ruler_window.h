#pragma once

#include "gui/window.h"

namespace standin {

class Host;

/// The measures and markers above the arrange view.
class RulerWindow final : public Window {
public:
    RulerWindow(Host& host, HWND parent);

private:
    void Paint(Canvas& canvas) override;

    Host& host_;
};

} // namespace standin
