#pragma once

namespace orvik {

/// Adds every command of the extension to the host's action list.
void RegisterActionTable();

/// Turns the sample toggle on when it was on at the end of the last run.
void RestoreSampleToggle();

} // namespace orvik
