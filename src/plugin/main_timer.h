#pragma once

namespace orvik {

/// The host's "timer", about thirty times a second, also while a message box is open.
///
/// The host reports few changes, so this is where the extension polls for them. A tick on which
/// nothing has changed takes the same time in any project, allocates nothing and reads no file.
void MainTimerTick();

} // namespace orvik
