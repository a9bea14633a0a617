/*
 * Turns the razor entries of each track into areas that also hold the items they touch and the
 * envelope points within their time. For one track the entries are read first, the items are
 * placed once, and each entry then opens a new area or extends the last one. The result is
 * returned to the caller. The shared cache is only read here, so a lookup in it is as old as its
 * last assignment.
 */
#include "project/razor/razor_cache.h"

#include "platform/reaper/ranges.h"
#include "project/envelopes/host_points.h"
#include "project/items/item_extent.h"
#include "project/razor/razor_text.h"

#include <algorithm>
#include <span>

namespace orvik {
namespace {

struct PlacedItem {
    MediaItem* item;
    ItemExtent extent;
};

std::vector<PlacedItem> PlaceItems(MediaTrack* track)
{
    std::vector<PlacedItem> items;
    for (MediaItem* item : ItemsOf(track))
        items.push_back({item, GetItemExtent(item)});
    return items;
}

RazorArea MakeArea(MediaTrack* track, const RazorEntry& entry, std::span<const PlacedItem> items)
{
    RazorArea area{.onTrack = entry.envelopeGuid.empty(),
                   .track = track,
                   .startTime = entry.time.start,
                   .endTime = entry.time.end,
                   .areaTop = entry.vertical.start,
                   .areaBottom = entry.vertical.end};
    // An area begun by an envelope entry gets no items, whatever lies at that time.
    for (const auto& [item, extent] : items) {
        if (area.onTrack &&
            RangeOverlapsArea(extent.time, extent.vertical, entry.time, entry.vertical))
            area.items.push_back(item);
    }
    return area;
}

bool Continues(const RazorArea& area, MediaTrack* track, const RazorEntry& entry)
{
    // Only the last area is compared, so an envelope entry joins when it directly follows its
    // partner, has exactly the same times and spans the full height. A track entry from 1 to 2
    // followed by such an envelope entry gives one area with one span. The joined entry leaves the
    // items and the flags of the area as they were.
    return area.track == track && area.Time() == entry.time && entry.vertical == Interval{0.0, 1.0};
}

void AppendAreasOf(MediaTrack* track, std::vector<RazorArea>& areas)
{
    const std::vector<RazorEntry> entries = ReadRazorEntries(track);
    if (entries.empty())
        return;

    const std::vector<PlacedItem> items = PlaceItems(track);
    for (const RazorEntry& entry : entries) {
        if (areas.empty() || !Continues(areas.back(), track, entry))
            areas.push_back(MakeArea(track, entry, items));
        // There is a last area by now, either the one continued or the one just added.
        if (TrackEnvelope* envelope = FindRazorEnvelope(track, entry))
            areas.back().envelopes.push_back(ReadRazorSpan(envelope, entry.time));
    }
}

} // namespace

RazorEnvelopeSpan ReadRazorSpan(TrackEnvelope* envelope, TimeRange range)
{
    const HostPoints points{envelope};
    const auto [first, last] = points.FindRange(range);
    RazorEnvelopeSpan span{.envelope = envelope, .firstPoint = first, .lastPoint = last};
    // The last index is inclusive. A point that cannot be read still adds a default value, so that
    // pointValues[i] belongs to point firstPoint + i.
    if (first && last) {
        for (int index = *first; index <= *last; ++index)
            span.pointValues.push_back(points.Read(index).value_or(EnvelopePointRecord{}).value);
    }
    return span;
}

bool RazorArea::HoldsItem(MediaItem* item) const
{
    return std::ranges::find(items, item) != items.end();
}

const RazorEnvelopeSpan* RazorArea::FindSpan(TrackEnvelope* envelope) const
{
    const auto found = std::ranges::find(envelopes, envelope, &RazorEnvelopeSpan::envelope);
    // The pointer leads into the area's own vector and holds only until that changes.
    return found != envelopes.end() ? &*found : nullptr;
}

std::vector<RazorArea> BuildRazorCache()
{
    std::vector<RazorArea> areas;
    for (MediaTrack* track : Tracks())
        AppendAreasOf(track, areas);
    return areas;
}

bool IsItemInRazorCache(MediaItem* item)
{
    return std::ranges::any_of(g_RazorCache,
                               [item](const RazorArea& area) { return area.HoldsItem(item); });
}

} // namespace orvik
