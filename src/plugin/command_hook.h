#pragma once

namespace orvik {

/// Raised by the commands that change the item selection, for the main timer to pick up.
inline bool g_SelectionChangedPending = false;

/// The host's "hookcommand": sees each command of the main section before it runs. True means
/// that it has been dealt with and must not run.
bool OnHookCommand(int command, int flag);

} // namespace orvik
