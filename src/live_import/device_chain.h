#pragma once

#include "live_import/effect_placement.h"

namespace orvik::live {

/// Puts the devices of a track's chain element into the track's effect chain, in their order:
/// each kind with a counterpart as that, racks as nested containers, and every other device as a
/// disabled placeholder under its name.
void ImportDeviceChain(const DeviceTarget& target, pugi::xml_node chain);

/// Stands in for a device that has no counterpart, and lists it for the report.
void AddBlankFxPlaceholder(const DeviceTarget& target, std::string_view kind);

} // namespace orvik::live
