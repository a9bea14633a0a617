/*
 * Raises each point of the first razor envelope span by one step and commits the model once at the
 * end, if a point changed. It does nothing for an empty area, a span without both end points or a
 * lane that is not visible.
 */
#include "project/envelopes/razor_span_nudge.h"

#include "core/host/config_variables.h"
#include "platform/reaper/edit_scopes.h"
#include "project/envelopes/envelope_model.h"

namespace orvik {

void NudgeRazorSpanPointsUp(const RazorArea& area)
{
    constexpr double kStep = 0.01;
    constexpr int kUndoEnvelopePoints = 1 << 3;
    constexpr int kSegmentClicks = 1 << 6;
    if (area.envelopes.empty())
        return;
    const RazorEnvelopeSpan& span = area.envelopes.front();
    EnvelopeModel model{span.envelope};
    if (!span.firstPoint || !span.lastPoint || !model.GetLaneScreenRange().visible)
        return;

    const RefreshHold hold;
    // Both settings must be in force when the model commits, so these scopes are opened before the
    // loop and last until the function ends.
    const ScopedConfigBits undo{"undomask", kUndoEnvelopePoints, false};
    const ScopedConfigBits clicks{"envclicksegmode", kSegmentClicks, false};
    bool changed = false;
    for (int index = *span.firstPoint; index <= *span.lastPoint; ++index) {
        const std::optional<EnvelopePointRecord> point = model.GetPoint(index);
        if (!point)
            continue;
        // The step is added on the normalized scale, so it is the same share of the lane whatever
        // the envelope's units.
        double value = model.NormalizedToValue(model.ValueToNormalized(point->value) + kStep);
        if (model.GetType() == EnvelopeType::Mute)
            value = value < model.GetCenterValue() ? model.GetMinValue() : model.GetMaxValue();
        // The compound assignment calls SetPoint for each point; a short-circuiting "or" would
        // stop setting points after the first change.
        changed |= model.SetPoint(index, {.value = value}, {.snapPitch = true});
    }
    if (changed)
        model.Commit();
}

} // namespace orvik
