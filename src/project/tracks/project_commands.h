#pragma once

// Small operations on the active project. Interface thread only.

namespace orvik {

/// Solos each armed track that is not soloed, and unsolos each that is.
void SoloArmedTracks();

/// Keeps the host's limit of the project's length above its content, and the limit in force except
/// while recording.
void AutoProjectLengthStep();

/// Gives every track a silent send to each track that a script marked with "P_EXT:ISND", once.
void CreateMarkedSend();

/// Prints the cached razor areas to the console, for diagnosis.
void DumpRazorAreas();

} // namespace orvik
