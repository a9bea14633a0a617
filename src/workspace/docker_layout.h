#pragma once

#include <windows.h>

// The first docker sizes itself by what it shows, and a docked mixer fills the main window. The
// host announces neither, so the main timer polls, and each size change is a posted mouse drag.

namespace orvik {

/// Raised by whoever changes what the first docker shows behind its back: the next tick wiggles its
/// top edge so that it lays itself out again.
inline bool g_DockerClicksRequested = false;

/// Once at start-up.
void HookDockerWindows();

/// Timer steps. Each waits while a mouse button or modifier key is held.
void AdjustDockerToMidiEditor();
void SimulateDockerClicksStep();
void MixerFullWindowStep();
void NudgeDockerOnResize();

/// The first visible window in the docker, not counting its tabs.
HWND GetDockerVisibleChild(int index);

/// Posts a drag of the track panel's right edge to the main window.
void SimulateSplitterDrag(HWND window, bool collapse, int steps, int distance);

} // namespace orvik
