#pragma once

#include "gui/window.h"

namespace standin {

class Host;

/// The tracks' names and controls, beside the arrange view.
class TrackPanelWindow final : public Window {
public:
    TrackPanelWindow(Host& host, HWND parent);
    ~TrackPanelWindow() override;

    /// The field that the host's rename command opens over the last touched track's name.
    [[nodiscard]] HWND RenameField() const { return renameField_; }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(Canvas& canvas) override;
    void OnPress(Point screen) const;
    void OpenRenameField();
    void OnRenameField(WORD notification);

    Host& host_;
    HWND renameField_ = nullptr;
};

} // namespace standin
