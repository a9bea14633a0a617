#pragma once

#include <optional>
#include <string>
#include <string_view>

// The host's virtual MIDI keyboard, which stays open but out of sight, so that the computer's keys
// play notes.

namespace orvik {

inline constexpr const char* kVirtualKeyboardTitle = "Virtual MIDI keyboard";

/// Makes the open keyboard invisible and moves it off the main window; with `open`, opens it first.
void ShowVirtualKeyboardTranslucent(bool open);

void VirtualKeyboardOctaveUp();
void VirtualKeyboardOctaveDown();

/// The octave field's next text, "C" and the octave, kept within -1 to 9. Nothing for a text that
/// is no note followed by a number.
std::optional<std::string> ShiftOctaveText(std::string_view field, int steps);

} // namespace orvik
