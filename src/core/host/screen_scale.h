#pragma once

#include "platform/win32/screen_dpi.h"

#include <algorithm>

namespace orvik {

/// The host has toolbar images for 100, 150 and 200 % only.
constexpr double SnapScreenScale(double scale)
{
    if (scale < 1.5)
        return std::min(scale, 1.0);
    return scale == 1.5 ? scale : 2.0;
}

/// The screen's scale as it applies to toolbars.
inline double GetScreenScaleSnapped()
{
    return SnapScreenScale(GetDpiScale());
}

} // namespace orvik
