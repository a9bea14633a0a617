#pragma once

#include "gui/window.h"

namespace standin {

class Host;

/// The play state, position and tempo.
class TransportWindow final : public Window {
public:
    TransportWindow(Host& host, HWND parent);

private:
    void Paint(Canvas& canvas) override;

    Host& host_;
};

} // namespace standin
