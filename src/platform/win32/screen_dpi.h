#pragma once

#include "platform/win32/device_context.h"

namespace orvik {

/// The screen's resolution as a factor: 1.0 at 96 dots per inch.
inline double GetDpiScale()
{
    const WindowContext screen{nullptr};
    return screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSX) / 96.0 : 1.0;
}

} // namespace orvik
