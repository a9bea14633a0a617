#pragma once

#include <windows.h>

// The host's dockers. One is known by its first child, so an empty one is never found.

namespace orvik {

/// The docker windows directly inside `frame`, one by one: the first for a null `after`.
HWND NextDocker(HWND frame, HWND after = nullptr);

/// A docker of the main window. Null when there is none.
HWND FindDockerByIndex(int index);

/// Whether a docker that was found before still is that one: cheaper than finding it again.
bool IsDockerOfIndex(HWND docker, int index);

/// The tab strip in every docker. Its other children are the windows that it holds.
inline constexpr int kDockerTabsId = 1160;

/// A host window that can dock docks when it is sent this command.
inline constexpr WPARAM kDockWindowCommand = 40269;

/// The answers of `DockGetPosition`.
enum class DockPosition { Bottom = 0, Left = 1, Top = 2, Right = 3, Floating = 4 };

HWND FindDockerByPosition(DockPosition position);

/// 0 when no docker is there.
int GetDockerIndexAtPosition(DockPosition position);

} // namespace orvik
