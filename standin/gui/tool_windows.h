#pragma once

#include "gui/window.h"

#include <functional>
#include <string>
#include <vector>

namespace standin {

class Host;

/// Plays notes from the computer's keys. Its octave field reads as a note and an octave: "C4".
class VirtualKeyboardWindow final : public Window {
public:
    static constexpr int kOctaveFieldId = 1239;

    explicit VirtualKeyboardWindow(HWND owner);

    [[nodiscard]] HWND OctaveField() const { return GetDlgItem(Handle(), kOctaveFieldId); }
};

/// A floating toolbar. It closes on the cancel command, as a dialog does.
class FloatingToolbarWindow final : public Window {
public:
    FloatingToolbarWindow(Host& host, HWND owner, int number);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(Canvas& canvas) override;
};

/// The media explorer: a folder tree, a file list, a search field and a row of tools. The effect
/// command 40269 docks it, as it docks the effect browser, in the left docker when there is one.
class MediaExplorerWindow final : public Window {
public:
    static constexpr int kTreeId = 1000;
    static constexpr int kListId = 1001;
    static constexpr int kSearchId = 1015;

    MediaExplorerWindow(Host& host, HWND owner, std::function<void(HWND)> dock);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::function<void(HWND)> dock_;
};

/// The effect browser: a filter field, a folder tree and the list of effects that the filter
/// lets through, the stock ones and the scripts that the last scan of the effect folders found.
/// Command 40235 scans them again.
class FxBrowserWindow final : public Window {
public:
    static constexpr int kFilterId = 1139;
    static constexpr int kTreeId = 1176;
    static constexpr int kListId = 1071;

    FxBrowserWindow(Host& host, HWND owner, std::function<void(HWND)> dock);

    /// The names that the list shows.
    [[nodiscard]] std::vector<std::string> ListedEffects() const;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Filter();

    Host& host_;
    std::function<void(HWND)> dock_;
};

/// The mixer, floating until a test docks it.
class MixerWindow final : public Window {
public:
    MixerWindow(Host& host, HWND owner);

private:
    void Paint(Canvas& canvas) override;
};

} // namespace standin
