#pragma once

// State that the arrange enhancements share. Interface thread only.

namespace orvik {

/// Where the last click came from: 0 or 1 from presses in the arrange view, `kRulerClickOrigin`
/// from a click on the ruler that did not move.
inline int g_ClickOrigin = 0;
inline constexpr int kRulerClickOrigin = 2;

} // namespace orvik
