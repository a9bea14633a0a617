#pragma once

#include "gui/host_windows.h"
#include "gui/input.h"
#include "gui/menus.h"
#include "gui/message_loop.h"
#include "gui/screenshot.h"
#include "gui/scripted_prompts.h"
#include "gui/wide.h"
#include "model/layout/track_panel.h"
#include "tests/support/host_test.h"

namespace standin {

/// `HostTest` with the host's windows, on a desktop of the test's own. Every step pumps messages.
/// The user's hands are in "gui/input.h".
class WindowTest : public HostTest {
protected:
    WindowTest();
    ~WindowTest() override;

    [[nodiscard]] HostWindows& windows() { return *windows_; }
    [[nodiscard]] MainFrame& frame() { return windows_->frame; }
    [[nodiscard]] HWND MainWindow() { return frame().Handle(); }
    [[nodiscard]] HWND ArrangeView() { return frame().arrange.Handle(); }
    [[nodiscard]] PopupMenus& menus() { return host.Get<PopupMenus>(); }

    /// On the take, as the user would; it becomes the active editor.
    MidiEditorWindow& OpenMidiEditor(Take& take) { return windows_->OpenMidiEditor(take.Handle()); }

    /// The size includes the scroll bars.
    void ResizeArrange(int width, int height);

    /// `path` is the entry's labels from the top level down, joined by " > ".
    void ChooseFromExtensionsMenu(std::string_view path);

    /// Of a window, once pending painting is done; by default the main one.
    [[nodiscard]] Screenshot Capture(HWND window = nullptr);
    [[nodiscard]] COLORREF PixelAt(Point screen);

    /// Writes screenshots/NAME.png beside the test program, to be looked at.
    void SaveScreenshot(std::string_view name, HWND window = nullptr);

    void Settle() override { PumpMessages(); }
    void BeforeQuit() override { CloseWindows(); }
    void AfterStart() override { OpenWindows(); }

private:
    void OpenWindows();
    void CloseWindows();

    ScriptedPrompts prompts_{GetModuleHandleW(nullptr)};
    ScriptedPrompts controlPrompts_{CommonControlsModule()};
    std::optional<HostWindows> windows_;
};

} // namespace standin
