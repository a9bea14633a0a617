#pragma once

#include "core/host/config_variables.h"

// The host keeps the tracks' common height as a whole step and, in a second variable, as a
// fraction.

namespace orvik {

inline float GetVZoom2()
{
    return static_cast<float>(GetConfigInt("vzoom2", 0));
}

inline void SetVZoom3(float zoom)
{
    SetConfigDouble("vzoom3", zoom);
}

} // namespace orvik
