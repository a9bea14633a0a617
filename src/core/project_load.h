#pragma once

namespace orvik {

/// Up from the moment a project or an undo state starts to load, until the main timer has seen the
/// load end.
inline bool g_ProjectJustLoaded = false;

} // namespace orvik
