#include "project/envelopes/envelope_registry.h"

#include "platform/reaper/handles.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>

namespace orvik {
namespace {

std::unordered_map<TrackEnvelope*, EnvelopeModel> g_EnvelopeModels;

} // namespace

EnvelopeModel& RegisterEnvelopeModel(TrackEnvelope* envelope)
{
    return g_EnvelopeModels.try_emplace(envelope, envelope).first->second;
}

EnvelopeModel* FindRegisteredEnvelopeModel(TrackEnvelope* envelope)
{
    const auto found = g_EnvelopeModels.find(envelope);
    return found != g_EnvelopeModels.end() && IsValid(envelope) ? &found->second : nullptr;
}

bool IsEnvelopeDragActive()
{
    // Nobody can end the drag of an envelope that is gone, since its model is no longer found.
    return std::ranges::any_of(
        g_EnvelopeModels | std::views::values,
        [](const EnvelopeModel& model) { return model.IsDragActive() && model.GetEnvelope(); });
}

void ClearEnvelopeModels()
{
    g_EnvelopeModels.clear();
}

} // namespace orvik
