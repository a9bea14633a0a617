#pragma once

#include "live_import/window_steps.h"

namespace orvik {

/// The window work that the portable importer leaves to us.
live::WindowSteps ImportWindowSteps();

} // namespace orvik
