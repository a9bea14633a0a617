#pragma once

namespace orvik {

/// Removes from every track of the active project the ghosts that automatic envelopes left:
/// visible, inactive, with one point and no automation item. One undo point.
void Orvik_DeleteGhostEnv();

} // namespace orvik
