#pragma once

namespace orvik {

/// Prepares the host's workspace, once, on the first tick on which the host is ready for it. The
/// entry point is too early: the host has not yet opened its windows then.
void RunPendingStartup();

} // namespace orvik
