#pragma once

#include "platform/win32/subclass.h"

#include <functional>

// What the arrange view does when it paints and when it is resized. Interface thread only.

namespace orvik {

/// Lets the host paint, then paints the envelope hint, God Mode's razor areas and the script
/// tooltips over it, when one of them is wanted. Also keeps the rename field on its item and polls
/// the adaptive grid.
LRESULT PaintArrangeView(WindowMessage& message);

/// Runs `check` on the interface thread two seconds after the first of a burst of resizes, once.
/// Unloading ends the wait without it.
void OnArrangeResized(std::function<void()> check);

} // namespace orvik
