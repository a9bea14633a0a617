#pragma once

// The timer steps of the adaptive grid. Interface thread only, on ticks on which no project loads
// and no render runs.

namespace orvik {

/// Brings the grid window and the selected MIDI take in step with a change of the project grid.
void RunAdaptiveGridStep();

/// Lends the grid that a selected MIDI take keeps to the project while its inline editor is open,
/// and gives the project back its own grid after.
void AutoGridForMidiItemStep();

} // namespace orvik
