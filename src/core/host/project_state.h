#pragma once

namespace orvik {

/// True when the active project's count of changes differs from that of the previous call, or
/// from 0 on the first. For the main timer, whose steps share what it reports.
bool HasProjectStateChanged();

/// Notes the time, unless the host is recording. Returns the time last noted, 0 before the first.
double UpdateStateStamp();

} // namespace orvik
