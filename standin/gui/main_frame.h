#pragma once

#include "gui/arrange_window.h"
#include "gui/docker_window.h"
#include "gui/menus.h"
#include "gui/ruler_window.h"
#include "gui/track_panel_window.h"
#include "gui/transport_window.h"
#include "gui/window.h"

#include <memory>
#include <vector>

namespace standin {

class Host;

/// The main window with its views and its menu bar.
class MainFrame final : public Window {
public:
    explicit MainFrame(Host& host);

    void InvalidateViews();

    void AddExtensionsMenu();

    /// At most one a side. The views make room for it.
    DockerWindow& AddDocker(int index, DockSide side, int size);

    /// Null when there is none.
    [[nodiscard]] DockerWindow* DockerAt(DockSide side) const;
    [[nodiscard]] DockerWindow* DockerOf(HWND window) const;

    /// As a user would, which lets the menu hooks fill it. Empty unless the menu was added.
    [[nodiscard]] std::vector<MenuEntry> OpenExtensionsMenu();

    ArrangeWindow arrange;
    RulerWindow ruler;
    TrackPanelWindow trackPanel;
    TransportWindow transport;

    /// The corner above the track panel.
    Window corner;

    std::vector<std::unique_ptr<DockerWindow>> dockers;

    /// Set by the close box, which does not destroy the window.
    bool closeRequested = false;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PlaceViews();
    void CallMenuHooks(int stage);

    Host& host_;
    HMENU extensionsMenu_ = nullptr;
    bool extensionsMenuIsBuilt_ = false;
};

} // namespace standin
