#pragma once

#include <string>

#include <windows.h>

namespace orvik {

/// "WM_PAINT", or for a code without a name "WM_USER+1", "WM_APP+5" or "0x0123".
std::string MessageName(UINT message);

} // namespace orvik
