#pragma once

#include <set>

struct HWND__;

namespace standin {

struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(Point, Point) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] int Right() const { return x + width; }
    [[nodiscard]] int Bottom() const { return y + height; }
    [[nodiscard]] Point Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool Contains(Point p) const
    {
        return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom();
    }

    friend bool operator==(Rect, Rect) = default;
};

/// The host's windows that a command opens and closes.
enum class ToolWindow {
    VirtualKeyboard,
    FirstToolbar,
    SecondToolbar,
    Mixer,
    MediaExplorer,
    FxBrowser
};

/// What the model needs of the host's windows. This base class is a host without any: it answers
/// with the places that they have at start-up.
class Display {
public:
    static constexpr int kScrollBarSize = 17;
    static constexpr Rect kTrackPanelAtStart{4, 72, 216, 520};
    static constexpr Rect kArrangeAtStart{220, 72, 800, 520};

    virtual ~Display() = default;

    [[nodiscard]] virtual HWND__* MainWindow() const { return nullptr; }
    [[nodiscard]] virtual HWND__* ArrangeWindow() const { return nullptr; }
    [[nodiscard]] virtual bool IsLiveWindow(const void* /*handle*/) const { return false; }

    /// In screen coordinates; the arrange view's includes its scroll bars.
    [[nodiscard]] virtual Rect ArrangeBounds() const { return arrange_; }
    [[nodiscard]] virtual Rect TrackPanelBounds() const
    {
        return {kTrackPanelAtStart.x, arrange_.y, kTrackPanelAtStart.width, arrange_.height};
    }

    /// As a user would, by resizing the main window. The size includes the scroll bars.
    virtual void ResizeArrange(int width, int height)
    {
        arrange_ = {arrange_.x, arrange_.y, width, height};
    }

    /// Something that the windows show has changed. Cheap: they are painted later.
    virtual void Invalidate() {}

    /// Marks the windows for painting if what they show has changed. The message loop calls it.
    virtual void CatchUp() {}

    virtual void ConsoleChanged() {}

    /// Opens or closes the window. Nothing when it already is so.
    virtual void ShowToolWindow(ToolWindow window, bool show)
    {
        if (show)
            openToolWindows_.insert(window);
        else
            openToolWindows_.erase(window);
    }

    /// The index of the docker that holds the window, or -1.
    [[nodiscard]] virtual int DockerIndexOf(const void* /*window*/) const { return -1; }

    /// As `DockGetPosition` answers: 0 bottom, 1 left; -1 for no such docker.
    [[nodiscard]] virtual int DockerPosition(int /*index*/) const { return -1; }

    [[nodiscard]] virtual bool IsToolWindowOpen(ToolWindow window) const
    {
        return openToolWindows_.contains(window);
    }
    virtual void AddExtensionsMenu() {}

private:
    Rect arrange_ = kArrangeAtStart;
    std::set<ToolWindow> openToolWindows_;
};

} // namespace standin
