#pragma once

// Host preferences that editing in the arrange view relies on. A project brings its own copies of
// some, so they are applied again after each load.

namespace orvik {

/// The envelope lanes' least height, relative edges, the grid over items, and the height of an
/// item's lower half.
void ApplyArrangeConfigTweaks();

/// Whether a track in the panel positions its items freely or in fixed lanes.
bool ProjectUsesFreeMode();

/// Shows the option of free item positioning as on exactly while a track in the panel uses it.
void SyncFreeModeOption();

} // namespace orvik
