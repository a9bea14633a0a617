#pragma once

#include "gui/console_window.h"
#include "gui/main_frame.h"
#include "gui/midi_editor_window.h"
#include "model/display.h"
#include "platform/reaper/types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace standin {

class Host;

/// The host's windows, open for as long as this lives.
class HostWindows final : public Display {
public:
    explicit HostWindows(Host& host);
    ~HostWindows() override;
    HostWindows(const HostWindows&) = delete;
    HostWindows& operator=(const HostWindows&) = delete;

    [[nodiscard]] HWND MainWindow() const override { return frame.Handle(); }
    [[nodiscard]] HWND ArrangeWindow() const override { return frame.arrange.Handle(); }
    [[nodiscard]] bool IsLiveWindow(const void* handle) const override;
    [[nodiscard]] Rect ArrangeBounds() const override { return BoundsOf(ArrangeWindow()); }
    [[nodiscard]] Rect TrackPanelBounds() const override
    {
        return BoundsOf(frame.trackPanel.Handle());
    }
    void ResizeArrange(int width, int height) override;
    void Invalidate() override { stale_ = true; }
    void ConsoleChanged() override;
    void AddExtensionsMenu() override { frame.AddExtensionsMenu(); }

    void CatchUp() override;

    /// As a user would, on the take; it becomes the active editor.
    MidiEditorWindow& OpenMidiEditor(MediaItem_Take* take, Rect bounds = {120, 100, 800, 560});

    MainFrame frame;
    /// Closed ones stay here, without a window.
    std::vector<std::unique_ptr<MidiEditorWindow>> midiEditors;

private:
    /// What the windows showed of the active project when they last caught up.
    using Stamp = std::tuple<ReaProject*, int, std::uint64_t, double>;

    Host& host_;
    std::optional<ConsoleWindow> console_;
    Stamp stamp_;
    bool stale_ = true;
};

} // namespace standin
