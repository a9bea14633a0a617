#include "arrange/envelope_hover_hint.h"

#include "arrange/arrange_keys.h"
#include "arrange/arrange_state.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/handles.h"
#include "project/envelopes/envelope_hit_test.h"
#include "project/envelopes/envelope_lane.h"
#include "project/envelopes/envelope_owner.h"
#include "project/envelopes/envelope_registry.h"
#include "project/geometry/arrange_hit_test.h"
#include "project/items/item_extent.h"
#include "project/razor/razor_cache.h"
#include "project/razor/razor_paint_cache.h"

#include <algorithm>

namespace orvik {
namespace {

/// The envelope whose model the hint last showed. Its model is looked up again at each paint.
TrackEnvelope* g_HintEnvelope = nullptr;

/// The part of the area that lies over the item of the model's take.
void PaintOverTakeItems(gfx::Canvas& canvas, const EnvelopeModel& model, const RazorArea& area)
{
    if (!IsEnvelopeLaneShown(model.GetEnvelope()))
        return;
    if (const std::optional<TimeRange> range = TakeHintRange(area, model.GetTake()))
        model.PaintDragOverlay(canvas, *range);
}

/// Over the razor areas that hold a span of the envelope, or the items of its take. The envelope
/// becomes the hint's once its model is found.
void PaintOverAreas(gfx::Canvas& canvas, TrackEnvelope* envelope)
{
    for (const RazorArea& area : g_RazorCache) {
        if (IsTakeEnvelope(envelope)) {
            if (EnvelopeModel* model = FindRegisteredEnvelopeModel(envelope)) {
                g_HintEnvelope = envelope;
                model->SetSegmentMode(false);
                PaintOverTakeItems(canvas, *model, area);
            }
            continue;
        }
        for (const RazorEnvelopeSpan& span : area.envelopes) {
            EnvelopeModel* model = span.envelope == envelope && IsEnvelopeLaneShown(envelope)
                                       ? FindRegisteredEnvelopeModel(envelope)
                                       : nullptr;
            if (!model)
                continue;
            g_HintEnvelope = envelope;
            model->SetSegmentMode(false);
            model->PaintDragOverlay(canvas, area.Time());
        }
    }
}

void PaintSegment(gfx::Canvas& canvas, const EnvelopeModel& model)
{
    if (const std::optional<DragSegment> segment = model.GetDragSegment())
        model.PaintDragOverlay(canvas, segment->time);
}

} // namespace

std::optional<TimeRange> TakeHintRange(const RazorArea& area, MediaItem_Take* take)
{
    MediaItem* holder = IsValid(take) ? reaper::GetMediaItemTake_Item(take) : nullptr;
    if (!holder || !area.HoldsItem(holder))
        return std::nullopt;
    const TimeRange time = GetItemTimeRange(holder);
    return TimeRange{std::max(area.startTime, time.start), std::min(area.endTime, time.end)};
}

void PaintEnvelopeHoverHint(gfx::Canvas& canvas)
{
    if (g_GodMode)
        return;
    TrackEnvelope* underPointer = HitTestArrangeZone().envelope;
    const int keys = ReadHeldKeys();
    if (keys == kNoKeys)
        g_HintEnvelope = underPointer;
    EnvelopeModel* model = FindRegisteredEnvelopeModel(g_HintEnvelope);
    if (!model || !model->GetEnvelope())
        return;

    if (g_EnvelopeDragState == DragState::Dragging) {
        if (!model->IsSegmentMode()) {
            if (model->IsTakeEnvelope())
                std::ranges::for_each(g_RazorCache, [&](const RazorArea& area) {
                    PaintOverTakeItems(canvas, *model, area);
                });
            else
                PaintOverAreas(canvas, g_DragEnvelope);
            return;
        }
        model->SetSegmentMode(!IsMouseOverCachedRazorArea());
        PaintSegment(canvas, *model);
        return;
    }

    if (keys != kNoKeys && keys != kLeftShift)
        return;
    if (IsMouseOverCachedRazorArea()) {
        PaintOverAreas(canvas, underPointer);
        return;
    }
    // A press with Shift names the envelope that a drag will move, even when no hover without a key
    // did.
    if (IsValid(underPointer))
        g_HintEnvelope = underPointer;
    if (EnvelopeModel* hovered = FindRegisteredEnvelopeModel(underPointer)) {
        hovered->BeginSegmentDrag();
        hovered->SetSegmentMode(true);
        PaintSegment(canvas, *hovered);
    }
}

} // namespace orvik
