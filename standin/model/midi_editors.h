#pragma once

struct HWND__;
class MediaItem_Take;

namespace standin {

/// The host's MIDI editor, as far as commands sent to it go. A test opens one by naming its window.
/// Reach it as `host.Get<MidiEditors>()`.
struct MidiEditors {
    /// The editor that has the focus, or null when none is open.
    HWND__* active = nullptr;
    /// The take that it edits.
    MediaItem_Take* take = nullptr;
};

} // namespace standin
