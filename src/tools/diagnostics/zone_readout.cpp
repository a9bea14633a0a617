/*
 * Turns an arrange zone into a line of text and shows it on the host's console.
 */
#include "tools/diagnostics/zone_readout.h"

#include "platform/reaper/functions.h"

#include <fmt/format.h>

namespace orvik {

std::string DescribeZoneForDebug(ArrangeZone zone)
{
    const int value = static_cast<int>(zone);
    // An enum can hold a value outside its enumerators, so the range is checked before GetZoneInfo
    // is called.
    const bool known = value >= static_cast<int>(ArrangeZone::Nozone) &&
                       value <= static_cast<int>(ArrangeZone::EnvelopeSegEdit);
    return fmt::format("ZoneElementsTT[pop + 1] {}\n",
                       GetZoneInfo(known ? zone : ArrangeZone::Nozone).name);
}

void DebugPrintZone(ArrangeZone zone)
{
    reaper::ShowConsoleMsg(DescribeZoneForDebug(zone).c_str());
}

} // namespace orvik
