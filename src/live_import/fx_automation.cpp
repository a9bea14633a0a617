/*
 * Carries the automation of a Live parameter over to an envelope on a host effect's parameter. The
 * events are looked up first; if there are some, the envelope is created and the events are turned
 * into points one by one. A value passes through the caller's conversion, then the inversion for a
 * bypass, then the host parameter's range. The effect has to be on the track already, because it
 * is addressed by its index there.
 */
#include "live_import/fx_automation.h"

#include "live_import/fx_lookup.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"

#include <algorithm>
#include <cstring>

namespace orvik::live {
namespace {

// Enum and bool events switch at once, so their points are square and hold until the next one. An
// event of another kind gives no point.
std::optional<AutomationPoint> ReadFxEvent(pugi::xml_node event)
{
    const std::string_view kind = event.name();
    if (kind == "FloatEvent")
        return ReadCurvePoint(event);
    if (kind == "EnumEvent")
        return AutomationPoint{.value = ReadNumber(event), .shape = PointShape::Square};
    if (kind == "BoolEvent")
        return AutomationPoint{.value = ReadFlag(event) ? 1.0 : 0.0, .shape = PointShape::Square};
    return std::nullopt;
}

std::string ParamName(MediaTrack* track, FxParameter host)
{
    char name[64]{};
    reaper::TrackFX_GetParamName(track, host.fx, host.parameter, name, sizeof name);
    return name;
}

} // namespace

pugi::xml_node FindFxParamAutomation(const DeviceTarget& target, pugi::xml_node liveParameter)
{
    // Live 9 finds automation by the parameter's place, but one without an id has none.
    if (GetChildAttributeString(liveParameter, "AutomationTarget", "Id").empty())
        return {};
    return target.automation.FindAutomation(liveParameter);
}

void ImportFxParamAutomation(const DeviceTarget& target, FxParameter host,
                             pugi::xml_node liveParameter, const ValueConversion& conversion)
{
    const pugi::xml_node events = FindFxParamAutomation(target, liveParameter);
    if (!events)
        return;
    // Created only after the events are known to exist, so a parameter without automation gets no
    // envelope.
    TrackEnvelope* envelope =
        reaper::GetFXEnvelope(target.track, host.fx, host.parameter, /*create=*/true);
    if (!envelope)
        return;
    target.state.Log("\n Env added: Plugin {} param {} ({}) Unit: {}", host.fx, host.parameter,
                     ParamName(target.track, host), conversion.name);

    const bool isBypass = IsBypassParam(target.track, host.fx, host.parameter);
    // A point goes no further than the parameter itself can, whatever the set's events say.
    double lowest = 0.0;
    double highest = 0.0;
    reaper::TrackFX_GetParam(target.track, host.fx, host.parameter, &lowest, &highest);
    WriteEnvelopePoints(envelope, events, [&](pugi::xml_node event) {
        std::optional<AutomationPoint> point = ReadFxEvent(event);
        if (point) {
            point->value = conversion(point->value);
            // Live stores "on" where the host stores "bypassed": an On event of 1.0, left as it is
            // by a null conversion, becomes 0.0.
            if (isBypass)
                point->value = 1.0 - point->value;
            // Without a real range both bounds stay 0, and clamping would flatten the envelope to
            // 0.
            if (lowest < highest)
                point->value = std::clamp(point->value, lowest, highest);
        }
        return point;
    });
}

} // namespace orvik::live
