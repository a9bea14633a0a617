#pragma once

namespace orvik {

/// Asks the user, starts a second host and tells this one to quit. False when the user declines or
/// the start fails, which is reported.
bool RestartReaper();

} // namespace orvik
