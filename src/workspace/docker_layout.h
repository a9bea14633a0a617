#pragma once

#include <windows.h>

// The first docker sizes itself by what it shows, and a docked mixer fills the main window. The
// host announces neither, so the main timer polls, and each size change is a posted mouse drag.

namespace orvik {

/// Once at start-up.
void HookDockerWindows();

/// Timer steps. Each waits while a mouse button or modifier key is held. The docker clicks run
/// when the MIDI editor's hooks ask for them (`g_DockerClicksRequested`).
void AdjustDockerToMidiEditor();
void SimulateDockerClicksStep();
void MixerFullWindowStep();
void NudgeDockerOnResize();

/// The first visible window in the docker, not counting its tabs.
HWND GetDockerVisibleChild(int index);

/// Since the last call. The first call of the height only measures it.
bool DockerChildChanged();
bool DockerHeightChanged();

/// Top-edge drags of a docker to half or a third of the main window's height; without `open`,
/// the drag collapses it.
void DragDockerToHalfMainHeight(HWND docker, bool open);
void DragDockerToThirdMainHeight(HWND docker, bool open);

/// Wiggles the first docker's top edge, so that it lays itself out again.
void SimulateDockerClicks();

/// Collapses the first docker for a window that it shows; nothing for a null one. The docker then
/// moves where "dockposflags" wants it.
void CollapseDockerForWindow(HWND window);

/// Posts a drag of the track panel's right edge to the main window.
void SimulateSplitterDrag(HWND window, bool collapse, int steps, int distance);

} // namespace orvik
