#pragma once

#include <windows.h>

namespace orvik {

/// Opens the notes of the first selected track, else of the first track. Each change is stored in
/// the track at once. Null in a project without tracks.
HWND OpenTrackNotesWindow(HWND parent);

} // namespace orvik
