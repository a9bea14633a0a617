#pragma once

#include "platform/win32/subclass.h"

namespace orvik {

/// For a subclass of the grid-division selector in the transport: a right click opens the
/// selector's list as a left click on it would.
LRESULT TransportGridRightClickProc(WindowMessage& message);

} // namespace orvik
