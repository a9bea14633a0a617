#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

struct HWND__;
class MediaItem_Take;

namespace standin {

/// The host's MIDI editors: which windows are editors, the take that each edits, and which has the
/// focus. The windows register here as they open and close. Reach it as `host.Get<MidiEditors>()`.
struct MidiEditors {
    struct Editor {
        HWND__* window = nullptr;
        /// The host closes an editor whose take is deleted; here it only stops answering.
        MediaItem_Take* take = nullptr;
        /// The editor's settings, such as "last_clicked_cc_lane".
        std::map<std::string, int> settings;
        /// Where the note view's scroll bars stand, horizontal then vertical.
        std::array<int, 2> noteViewScroll{};
    };

    [[nodiscard]] Editor* Find(const HWND__* window)
    {
        const auto found =
            std::ranges::find_if(open, [window](const Editor& e) { return e.window == window; });
        return found == open.end() ? nullptr : &*found;
    }

    /// Null for a window that is no editor.
    [[nodiscard]] MediaItem_Take* TakeOf(const HWND__* window)
    {
        if (const Editor* editor = Find(window))
            return editor->take;
        return window && window == active ? take : nullptr;
    }

    [[nodiscard]] bool IsEditor(const HWND__* window)
    {
        return window && (Find(window) || window == active);
    }

    void Close(const HWND__* window)
    {
        std::erase_if(open, [window](const Editor& e) { return e.window == window; });
        if (active == window)
            active = open.empty() ? nullptr : open.back().window;
        if (lastFocused == window)
            lastFocused = active;
    }

    /// The editor that has the focus, or null when none is open.
    HWND__* active = nullptr;
    /// The editor that last had the focus stays the one that its commands go to.
    HWND__* lastFocused = nullptr;
    std::vector<Editor> open;
    /// The take of an active editor that a test names by its window alone, without opening one.
    MediaItem_Take* take = nullptr;
};

} // namespace standin
