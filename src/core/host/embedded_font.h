#pragma once

#include "platform/win32/handles.h"

#include <windows.h>

// The typeface that the extension carries as a resource.

namespace orvik {

inline constexpr const char* kEmbeddedFontFace = "Open Sans Semibold";

/// Makes the face known to this process until the extension unloads; cheap to call again. False
/// when the resource cannot be loaded, and Windows then substitutes another face.
bool RegisterEmbeddedFont();

/// The face at 14 pixels times the theme's scale.
UniqueHandle<HFONT> CreateDisplayFont();

} // namespace orvik
