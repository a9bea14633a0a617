#pragma once

// Closing what the host shows as it starts. Each does nothing when its window is not there.

namespace orvik {

void CancelHostWarning();
void CloseAboutWindow();

} // namespace orvik
