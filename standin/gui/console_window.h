#pragma once

#include "gui/window.h"

namespace standin {

class Host;

/// The console, which opens with its first message. It lies below the main window, out of the way
/// of the pointer, and never takes the focus by itself.
class ConsoleWindow final : public Window {
public:
    ConsoleWindow(Host& host, HWND owner);

    void ShowLatest();

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void FitText() const;

    Host& host_;
    HWND text_;
};

} // namespace standin
