#pragma once

#include "platform/reaper/types.h"

#include <pugixml.hpp>

#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace orvik::live {

/// Finds the automation of one track's parameters. Live 9 keeps it inside each parameter; later
/// versions keep it in one list for the track, and name each parameter there by an id.
class TrackAutomation {
public:
    TrackAutomation(int majorVersion, pugi::xml_node track);

    /// The element whose children are the parameter's events, if it has one. Some lists hold no
    /// more than the initial value.
    pugi::xml_node FindEventList(pugi::xml_node parameter) const;

    /// `FindEventList` of a parameter that is automated, else null.
    pugi::xml_node FindAutomation(pugi::xml_node parameter) const;

private:
    bool m_isInsideParameters;
    std::unordered_map<std::string_view, pugi::xml_node> m_eventsByTarget;
};

/// The event that opens every list, and holds the initial value, lies at beat 0.
double ReadEventBeat(pugi::xml_node event);

/// The tension of the curve that leaves the event, from -1 to 1. Nothing for a straight line.
std::optional<double> ReadEventTension(pugi::xml_node event);

/// The host's numbers for the shapes of envelope points.
enum class PointShape { Linear = 0, Square = 1, Bezier = 5 };

struct AutomationPoint {
    double value = 0.0;
    PointShape shape = PointShape::Linear;
    double tension = 0.0;
};

/// The event's number and curve as they stand.
AutomationPoint ReadCurvePoint(pugi::xml_node event);

/// Makes an event into a point, or into nothing to leave it out.
using PointReader = std::function<std::optional<AutomationPoint>(pugi::xml_node event)>;

/// Adds a point for each event from the project's start on, in the envelope's own scale. A value
/// that is not finite is left out.
void WriteEnvelopePoints(TrackEnvelope* envelope, pugi::xml_node events, const PointReader& read);

void ActivateAndArm(TrackEnvelope* envelope);

} // namespace orvik::live
