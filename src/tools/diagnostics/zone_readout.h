#pragma once

#include "project/geometry/arrange_zone.h"

#include <string>

namespace orvik {

/// The Debug Action's line for a zone: "ZoneElementsTT[pop + 1] ", the zone's name and a line
/// feed. A value outside the zones reads as "Nozone".
std::string DescribeZoneForDebug(ArrangeZone zone);

/// Shows that line on the host's console.
void DebugPrintZone(ArrangeZone zone);

/// The Debug Action: shows the line for the zone under the pointer. Interface thread only.
void DebugPrintMouseZone();

} // namespace orvik
