#pragma once

namespace orvik {

/// A keyboard shortcut that can be watched while it is held.
struct KeyBinding {
    int virtualKey = 0;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;

    /// False for a shortcut that is no key, such as a wheel turn or a MIDI message.
    bool enabled = false;

    friend bool operator==(const KeyBinding&, const KeyBinding&) = default;
};

} // namespace orvik
