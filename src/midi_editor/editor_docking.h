#pragma once

#include <windows.h>

// The first docker's children around a MIDI editor: whether it holds only the editor, taking the
// others out of it and docking them again. Interface thread only.

namespace orvik {

/// Every child of the first docker is the active MIDI editor or the docker's item 1160.
bool FirstDockerHoldsOnlyMidiEditor();

/// Takes every child but item 1160 out of the first docker, which is left hidden, and remembers
/// them.
void UndockFromFirstDocker();

/// Docks again, shown, what `UndockFromFirstDocker` took out.
void RedockToFirstDocker();

} // namespace orvik
