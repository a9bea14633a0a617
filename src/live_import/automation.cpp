/*
 * Finds the event list of a Live parameter and writes its events as points of a REAPER envelope.
 * TrackAutomation hides where a Live version stores the lists, and a null node from it stands for
 * no automation. WriteEnvelopePoints then walks a list, places each event in time and lets the
 * caller's reader, for instance ReadCurvePoint, supply value and shape.
 */
#include "live_import/automation.h"

#include "live_import/tempo_map.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"

#include <algorithm>
#include <cmath>

namespace orvik::live {
namespace {

constexpr int kLastVersionWithEventsInParameters = 9;
constexpr double kInitialEventBeat = -63072000.0;

/// Two events at one time make a step. The second is moved on by this factor to keep their order.
constexpr double kStepFactor = 1.0000001;

constexpr int kFaderScaling = 1;

} // namespace

TrackAutomation::TrackAutomation(int majorVersion, pugi::xml_node track)
    : m_isInsideParameters{majorVersion <= kLastVersionWithEventsInParameters}
{
    const pugi::xml_node envelopes = ChildAt(track, "AutomationEnvelopes", "Envelopes");
    for (const pugi::xml_node envelope : envelopes.children("AutomationEnvelope")) {
        const auto target = GetAttributeString(ChildAt(envelope, "EnvelopeTarget", "PointeeId"));
        // The first envelope for an id wins, as `try_emplace` ignores later ones. The map holds
        // node handles into the XML document, which must therefore outlive this object.
        if (!target.empty())
            m_eventsByTarget.try_emplace(target, ChildAt(envelope, "Automation", "Events"));
    }
}

pugi::xml_node TrackAutomation::FindEventList(pugi::xml_node parameter) const
{
    if (m_isInsideParameters)
        return ChildAt(parameter, "ArrangerAutomation", "Events");
    const auto found =
        m_eventsByTarget.find(GetChildAttributeString(parameter, "AutomationTarget", "Id"));
    return found == m_eventsByTarget.end() ? pugi::xml_node{} : found->second;
}

pugi::xml_node TrackAutomation::FindAutomation(pugi::xml_node parameter) const
{
    // Where each parameter has a list of its own, each has an initial event too.
    const pugi::xml_node events = FindEventList(parameter);
    // An empty list also counts as not automated, since pugixml answers a null node's sibling with
    // null.
    const bool isOnlyInitial = m_isInsideParameters && !events.first_child().next_sibling();
    return isOnlyInitial ? pugi::xml_node{} : events;
}

double ReadEventBeat(pugi::xml_node event)
{
    const double beat = ReadBeats(event, "Time");
    // Only the exact marker time becomes beat 0. Other negative beats stay negative, and
    // WriteEnvelopePoints drops them.
    return beat < 0.0 && ReadNumber(event, "Time") == kInitialEventBeat ? 0.0 : beat;
}

std::optional<double> ReadEventTension(pugi::xml_node event)
{
    const std::optional<double> control = ParseNumber(GetAttributeString(event, "CurveControl1X"));
    if (!control)
        return std::nullopt;
    // Maps the control's 0 to 1 onto -1 to 1: 0.5 gives 0, 0.75 gives 0.5, and 1.2 is clamped to
    // 1.
    return std::clamp(2.0 * *control - 1.0, -1.0, 1.0);
}

AutomationPoint ReadCurvePoint(pugi::xml_node event)
{
    const std::optional<double> tension = ReadEventTension(event);
    return {.value = ReadNumber(event),
            .shape = tension ? PointShape::Bezier : PointShape::Linear,
            .tension = tension.value_or(0.0)};
}

void WriteEnvelopePoints(TrackEnvelope* envelope, pugi::xml_node events, const PointReader& read)
{
    const bool isFaderScaled = reaper::GetEnvelopeScalingMode(envelope) == kFaderScaling;
    const bool sortLater = true;
    // Beats below 0 are skipped, so -1 can never match the first event placed.
    double lastBeat = -1.0;
    double placedBeat = -1.0;
    for (const pugi::xml_node event : events.children()) {
        const double beat = ReadEventBeat(event);
        const std::optional<AutomationPoint> point = beat < 0.0 ? std::nullopt : read(event);
        if (!point || !std::isfinite(point->value))
            continue;
        // Events at beats 4, 4, 4 land at 4, 4.0000004 and about 4.0000008. `lastBeat` keeps the
        // unshifted beat, or the third would no longer be seen as simultaneous.
        placedBeat = beat == lastBeat ? placedBeat * kStepFactor : beat;
        lastBeat = beat;

        const double value =
            isFaderScaled ? reaper::ScaleToEnvelopeMode(kFaderScaling, std::max(point->value, 0.0))
                          : point->value;
        reaper::InsertEnvelopePoint(envelope, SecondsAt(placedBeat), value,
                                    static_cast<int>(point->shape), point->tension,
                                    /*selected=*/false, &sortLater);
    }
    // Needed because every insertion above was told to leave sorting for later.
    reaper::Envelope_SortPoints(envelope);
}

void ActivateAndArm(TrackEnvelope* envelope)
{
    SetText(envelope, "ACTIVE", "1");
    SetText(envelope, "ARM", "1");
}

} // namespace orvik::live
