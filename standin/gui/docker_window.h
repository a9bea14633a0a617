#pragma once

#include "gui/window.h"

#include <functional>
#include <optional>

namespace standin {

/// Where a docker sits in the main window, numbered as `DockGetPosition` answers.
enum class DockSide { Bottom = 0, Left = 1 };

/// A docker of the main window: its docked windows fill it above a strip of tabs. The user resizes
/// it by dragging its inner edge: the right one at the left, the top one at the bottom.
class DockerWindow final : public Window {
public:
    static constexpr int kTabsId = 1160;
    static constexpr int kTabsHeight = 18;
    static constexpr int kSmallest = 6;

    /// `resized` lays the main window out again.
    DockerWindow(HWND frame, int index, DockSide side, int size, std::function<void()> resized);

    [[nodiscard]] int Index() const { return index_; }
    [[nodiscard]] DockSide Side() const { return side_; }

    /// Its width at the left, its height at the bottom.
    [[nodiscard]] int Size() const { return size_; }

    /// Makes the window a child that fills the docker, without a caption.
    void Dock(HWND window);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(Canvas& canvas) override;
    void FitDockedWindows() const;

    /// The length that a drag to the point gives.
    [[nodiscard]] int DraggedSize(Point point) const;

    int index_;
    DockSide side_;
    int size_;
    std::function<void()> resized_;

    /// Where the drag took the edge, and the size then.
    struct Grab {
        Point point;
        int size = 0;
    };
    std::optional<Grab> grab_;
};

} // namespace standin
