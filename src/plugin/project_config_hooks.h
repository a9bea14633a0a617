#pragma once

#include "platform/reaper/records.h"

namespace orvik {

/// The extension keeps nothing in project files. It registers these to hear when a load begins.
extern reaper::ProjectConfigRecord g_ProjectConfigHooks;

} // namespace orvik
