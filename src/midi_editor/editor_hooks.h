#pragma once

#include <windows.h>

// Takes over the active MIDI editor once it is open: its own procedure and those of its toolbar
// and children, a fixed layout of the toolbar's row, a narrower keyboard and a wider note view.
// Interface thread only.

namespace orvik {

/// True while an editor is hooked; its closing, or its close command, ends that.
inline bool g_MidiEditorHooked = false;

/// Set by the toolbar's procedure when it hears the probe.
inline bool g_MidiToolbarProbeAnswered = false;

/// Set at the end of each installation; the docker-click step of the same tick clears it.
inline bool g_DockerClicksRequested = false;

/// A drag that began on the keyboard's left band zooms: the note view's procedure runs it.
inline bool g_PianoDragActive = false;
/// First the press in the keyboard's client coordinates, then the last move in the note view's.
inline POINT g_PianoDragLastPoint{};
inline int g_PianoDragAccumulator = 0;

/// The private message that asks the toolbar whether it is still subclassed.
constexpr UINT kMidiToolbarProbeMessage = WM_USER + 3;

/// Timer step: hooks the active editor, or checks on the hooked one's toolbar.
void InstallMidiEditorHooks();

/// The width left for the toolbar's row of controls in the active editor.
int GetToolbarRowAvailableWidth();

/// How far the row of controls moves right, to make room for the toolbar at its full width.
int GetToolbarRowShift();

/// The hooked editor's check of its toolbar, on its own.
void CheckMidiToolbarSubclass();

/// A click just below the active editor's toolbar, which lets the host settle its layout.
void ClickBelowMidiToolbar();

/// Asks control 1224 of the active editor to place itself again where it is.
void RelayoutMidiToolbarRow();

} // namespace orvik
