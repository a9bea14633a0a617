/*
 * Looks up the arrange zone under the cursor and prints it.
 */
#include "project/geometry/arrange_hit_test.h"
#include "tools/diagnostics/zone_readout.h"

namespace orvik {

void DebugPrintMouseZone()
{
    DebugPrintZone(HitTestArrangeZoneAtCursor());
}

} // namespace orvik
