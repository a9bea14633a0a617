#pragma once

#include <string>
#include <vector>

namespace standin {

/// Records that the extension did something that the real host would not survive or that would
/// spoil the user's project, or that the stand-in cannot answer. It is recorded, not thrown: the
/// extension's boundary guard would swallow an exception. A repeat of a text already on record is
/// dropped. Any thread.
void BreakRule(std::string what);

/// The rules broken since the last call, oldest first.
[[nodiscard]] std::vector<std::string> TakeBrokenRules();

} // namespace standin
