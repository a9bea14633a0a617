#pragma once

#include "core/chunks/fx_chain_patchers.h"

namespace orvik {

enum class Confirmation { EachFile, AllAtOnce };

/// After asking the user, removes takes of the selected items and moves their files and peaks to
/// the recycle bin, even files that other items still use. An item that loses all its takes goes
/// too. A project used as a source stays on the disk. There is no undo.
///
/// False when a file could not be moved, or when an item could not be changed, in which case its
/// files stay. Cancelling is no failure.
bool DeleteTakesAndMedia(TakeScope scope, Confirmation confirmation);

/// All takes, with one question; a failure is shown to the user.
void DeleteItemsAndMediaAction();

} // namespace orvik
