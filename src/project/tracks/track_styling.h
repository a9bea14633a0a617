#pragma once

#include "base/flat_set.h"
#include "project/tracks/track_roles.h"
#include "project/tracks/track_settings.h"

// Applies the role rules to the tracks of a project, never over a colour, icon or layout that the
// user chose by hand: an attribute is written only while it still holds what styling last chose.
// Interface thread only.

namespace orvik {

/// The tracks of the project being loaded or saved, else of the active one.
void ApplyTrackRoleStyles();

void ApplyTrackRoleRule(FlatSet<Tr_Setting>& settings, const TrackRoleRule& rule);

} // namespace orvik
