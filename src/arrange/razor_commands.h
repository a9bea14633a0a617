#pragma once

#include "platform/reaper/types.h"

// The commands and timer steps that keep razor areas, the item selection and the edit cursor in
// step. Interface thread only.

namespace orvik {

/// The selection or the project may have changed since the razor areas were last looked at.
inline bool g_RazorSyncPending = false;

void ClearAllRazorEdits();

/// Adds the items inside the razor areas to the selection; `rebuild` reads the areas afresh first.
void SelectItemsInRazorAreas(bool rebuild);

/// From the earliest start to the latest end of all areas. Nothing when there are none.
void TimeSelectionFromRazorEdits();

/// Gives every track one area spanning all existing areas.
void ExtendRazorEditsToAllTracks();

/// The same, when there are areas at all.
void ExtendRazorEditsToAllTracksIfAny();

/// An area on the track's own lane; `top` and `bottom` are fractions of its height.
void AddRazorArea(MediaTrack* track, double start, double end, double top, double bottom);

void RazorAreaFromItem(MediaItem* item, bool clearFirst);

/// Cuts the item's time out of the areas of its track.
void ExcludeItemFromRazorEdits(MediaItem* item);

/// Unless a MIDI editor has the focus or the last click was on the ruler.
void MoveEditCursorToRazorStart(bool moveView);

/// Selects what lies in the razor areas, or hands a selection outside them to the host, once the
/// user has let go of every button and modifier.
void SyncRazorSelectionStep();

/// While no track has areas: when a selected item lay in no area, makes areas of the selection.
void SelectionToRazorStep();

} // namespace orvik
