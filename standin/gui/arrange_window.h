#pragma once

#include "gui/window.h"
#include "model/layout/layout.h"

#include <vector>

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
    void OnPress(Point screen, WPARAM keys);
    void OnDrag(Point screen, WPARAM keys);
    void OnRelease(Point screen);
    void ShowContextMenu(Point screen) const;

    /// A press on an item, which the pointer may drag. The items move, or with Ctrl their copies.
    /// Handles, as the extension may delete the items meanwhile.
    struct ItemDrag {
        MediaItem* pressed = nullptr;
        Point anchor;
        bool ctrl = false;
        bool moving = false;
        std::vector<MediaItem*> items;
        std::vector<double> starts;
    };

    Host& host_;
    ItemDrag drag_;
};

} // namespace standin
