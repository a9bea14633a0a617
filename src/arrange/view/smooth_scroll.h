#pragma once

#include <map>
#include <string>
#include <vector>

#include <windows.h>

// Smooth scrolling turns each scroll request into an eased movement of a scroll bar over the
// following timer ticks. Interface thread only.

namespace orvik {

/// The queued movement of one direction.
struct ScrollState {
    /// Of the request, in request units.
    double progress = 0.0;
    double requested = 0.0;
    /// An event came since the last step, which then plans the movement anew.
    bool pending = false;
    double lastEventTime = 0.0;
    /// The window that the event was meant for.
    int target = -1;
};

inline constexpr int kArrangeScrollTarget = 0;
inline constexpr int kMidiEditorScrollTarget = 1;

/// The directions of one view, with the movement that is under way on each axis.
struct ScrollStates {
    /// By direction: "scrollDown", "scrollLeft", "scrollRight", "scrollUp".
    std::map<std::string, ScrollState, std::less<>> directions;
    std::vector<double> horizontalPlan;
    std::vector<double> verticalPlan;
    /// The position last applied, -1 when none.
    int lastPosition = -1;
    int lastDirection = 0;
    bool lastAxisVertical = false;
};

inline ScrollStates g_ArrangeScrollStates;
inline ScrollStates g_MidiEditorScrollStates;

/// Values up to 97 ask for left or down, higher ones for right or up, as the host's action values.
void QueueArrangeHScroll(int value);
void QueueArrangeVScroll(int value);
void QueueMidiEditorHScroll(int value);
void QueueMidiEditorVScroll(int value);

/// From the mouse wheel over the track panel: a turn towards the user scrolls down the list.
void QueueTrackPanelVScroll(int value, bool actionSense);
void QueueTrackPanelHScroll(int value);

/// Moves the window's bar by one tick of the movement; returns the part of the request consumed.
double SmoothScrollStep(const char* axis, int direction, double progress, double requested,
                        bool pending, HWND window, ScrollStates& states);

/// One tick over the directions of a view, each moving `window`'s bar.
void RunSmoothScrollTick(ScrollStates& states, HWND window);

/// The arrange view's, then the active MIDI editor's.
void RunSmoothScrollSteps();

} // namespace orvik
