#pragma once

namespace orvik {

/// Under the extension's theme, docks floating toolbars 1 and 2 into the transport; under another,
/// closes them. Once a start.
void ApplyStartupLayout();

} // namespace orvik
