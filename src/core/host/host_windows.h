#pragma once

#include <windows.h>

// The host's windows by name. Each finder gives null while its window does not exist, and allocates
// nothing after its first call. Interface thread only.

namespace orvik {

HWND GetArrangeWindow();

/// The track panel.
HWND GetTcpDisplayWindow();

/// The ruler.
HWND GetTimelineWindow();

HWND FindTransportWindow();
HWND FindMixerWindow();
HWND FindMediaExplorerWindow();
HWND FindFxBrowserWindow();
HWND FindItemPropertiesWindow();

/// The title of our own grid selector, which lives in the transport.
inline constexpr const char* kTransportGridTitle = "GridComboBox";

HWND FindTransportGridWindow();

/// A MIDI editor's note view and keyboard, by their control ids.
inline constexpr int kMidiNoteViewId = 1001;
inline constexpr int kMidiPianoViewId = 1003;

/// Null too when `editor` is no MIDI editor.
HWND FindMidiNotesView(HWND editor);
HWND FindMidiPianoView(HWND editor);

/// True for the container itself and what lies inside it or is owned by it. The main window, which
/// holds everything, contains only itself.
bool IsWindowWithin(HWND container, HWND window);

} // namespace orvik
