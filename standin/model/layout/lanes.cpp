/*
 * Works out track heights and the vertical spans of items, takes and envelopes, in rows from the
 * top of the track. TrackHeight is the base: an item gets its part of it, MediaIn cuts off the
 * label and the gap, and takes may divide the rest. EnvelopeLanes puts overlays on the media rows
 * and stacks the other envelopes below the track, and TrackHeightWithLanes measures down to the
 * last of them.
 */
#include "model/layout/lanes.h"

#include "model/host.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

constexpr int kLeastHeight = 24;
constexpr int kGreatestHeight = 10'000;
constexpr int kCollapsedHeight = 4;
constexpr double kPixelsPerZoomStep = 8.0;
constexpr int kEnvelopePadding = 4;

constexpr int kSmallChildren = 1;
constexpr int kCollapsedChildren = 2;
constexpr int kBigLanesBit = 8;
constexpr int kTakesInLanesBit = 1;

// The bits of "labelitems2".
constexpr int kTakeNameBit = 1;
constexpr int kRateBit = 4;
constexpr int kLabelAboveBit = 8;
constexpr int kNoGainBit = 16;

int Round(double pixels)
{
    return static_cast<int>(std::lround(pixels));
}

int FolderCompactness(const Track& track)
{
    int compactness = 0;
    // The strongest setting among the folders above wins, so a collapsed grandparent hides what a
    // small parent would show. The track's own setting is not looked at.
    for (const Track* folder = track.Parent(); folder; folder = folder->Parent())
        compactness = std::max(compactness, folder->folderCompact);
    return compactness;
}

int LabelHeight(Host& host, int laneHeight)
{
    const int options = host.config.Get("labelitems2");
    // The last bit works the other way round: options of 8 alone still count as having text, while
    // 24 does not.
    const bool hasText = (options & (kTakeNameBit | kRateBit)) != 0 || (options & kNoGainBit) == 0;
    const int line = host.theme.LabelHeight();
    // The minimum applies to what is left under the label: with 40 rows, a label of 14 and a
    // minimum of 28, only 26 remain and the label is dropped.
    const bool fits = laneHeight - line >= host.config.Get("itemlabel_minheight");
    return (options & kLabelAboveBit) != 0 && hasText && fits ? line : 0;
}

/// What items use of `rows`: all but the label above them and the gap below.
Span MediaIn(Host& host, Span rows)
{
    const int label = LabelHeight(host, rows.height);
    // Without the lower limit, a gap larger than the rows would give a negative height.
    return {rows.top + label, std::max(rows.height - label - host.config.Get("trackitemgap"), 0)};
}

Span RowsOf(Host& host, const Item& item)
{
    const int height = TrackHeight(host, *item.track);
    if (item.track->itemPlacement == item_placement::kNormal)
        return {0, height};
    // An item's top and height are fractions of the track: 0.5 and 0.25 of 200 rows give 50 rows
    // from row 100.
    return {Round(static_cast<double>(item.top) * height),
            Round(static_cast<double>(item.height) * height)};
}

Span Share(Span whole, int index, int count)
{
    // Rows left over by the division stay unused: 100 rows for 3 give 33 each, at 0, 33 and 66.
    // The count must not be 0.
    const int each = whole.height / count;
    return {whole.top + index * each, each};
}

/// Envelopes over the same rows divide them when each gets enough, and overlap otherwise.
void AppendOverlays(Host& host, std::vector<EnvelopeLane>& lanes,
                    const std::vector<Envelope*>& envelopes, Span rows)
{
    const int count = static_cast<int>(envelopes.size());
    const int least = host.config.Get("env_ol_minh");
    for (int index = 0; index < count; ++index) {
        // A negative minimum turns dividing off. With a minimum of 30, three envelopes get 33 rows
        // each out of 100, but out of 80 they would get 26, so each takes all 80.
        const bool divided = least >= 0 && rows.height / count >= least;
        lanes.push_back({envelopes[index], divided ? Share(rows, index, count) : rows});
    }
}

std::vector<Envelope*> VisibleAmong(std::vector<Envelope*> envelopes)
{
    std::erase_if(envelopes, [](const Envelope* envelope) { return !envelope->visible; });
    return envelopes;
}

} // namespace

Span EnvelopeLane::Used() const
{
    // The limit of half the height keeps the result from going negative: 5 rows leave 1, and an
    // empty span stays empty.
    const int padding = std::min(kEnvelopePadding, span.height / 2);
    return {span.top + padding, span.height - 2 * padding};
}

bool IsShownInPanel(Host& host, const Track& track)
{
    return track.IsMaster() ? host.config.Get("showmaintrack") != 0 : track.shownInPanel;
}

int TrackHeight(Host& host, const Track& track)
{
    if (!IsShownInPanel(host, track))
        return 0;
    // Folder compactness comes before both the zoom and the track's own height. The master is
    // exempt from it.
    switch (track.IsMaster() ? 0 : FolderCompactness(track)) {
    case kSmallChildren: return kLeastHeight;
    case kCollapsedChildren: return kCollapsedHeight;
    default: break;
    }
    // A zoom of 10 gives 24 + 80 = 104 rows. A height override replaces that, but one of 10 is
    // still raised to 24.
    const int zoomed = kLeastHeight + Round(host.config.Get<float>("vzoom3") * kPixelsPerZoomStep);
    return std::clamp(track.heightOverride > 0 ? track.heightOverride : zoomed, kLeastHeight,
                      kGreatestHeight);
}

int TrackHeightWithLanes(Host& host, const Track& track)
{
    const std::vector<EnvelopeLane> lanes = EnvelopeLanes(host, track);
    // Lanes below the track come last in the list, so the last entry reaches lowest. The larger
    // value is taken because a list of overlays alone ends inside the track.
    return std::max(TrackHeight(host, track), lanes.empty() ? 0 : lanes.back().span.Bottom());
}

int SpacerHeight(Host& host, const Track& track)
{
    const bool hasBigLanes = track.itemPlacement == item_placement::kFixedLanes &&
                             track.lanesCollapsed == 0 && (track.laneSettings & kBigLanesBit) != 0;
    const int lanes = hasBigLanes ? std::max(track.fixedLaneCount, 1) : 1;
    // A spacer is no higher than the track, or than one lane when big lanes are on: a limit of 50
    // on a track of 120 rows gives 50, but with 4 such lanes 30.
    return std::min(host.config.Get("trackgapmax"), TrackHeight(host, track) / lanes);
}

std::vector<EnvelopeLane> EnvelopeLanes(Host& host, const Track& track)
{
    std::vector<Envelope*> overlays = VisibleAmong(track.PresentEnvelopes());
    const int trackHeight = overlays.empty() ? 0 : TrackHeight(host, track);
    // Hidden and collapsed tracks show no envelopes at all, not even those with a lane of their
    // own.
    if (trackHeight <= kCollapsedHeight)
        return {};

    // The copy keeps the full list for the second loop, since the next line removes the envelopes
    // that have their own lane.
    const std::vector<Envelope*> visible = overlays;
    std::erase_if(overlays, [](const Envelope* envelope) { return envelope->inOwnLane; });
    std::vector<EnvelopeLane> lanes;
    AppendOverlays(host, lanes, overlays, MediaIn(host, {0, trackHeight}));

    int top = trackHeight;
    for (Envelope* envelope : visible) {
        if (!envelope->inOwnLane)
            continue;
        // A lane height of 0 stands for three quarters of the track: 78 rows for a track of 104.
        // For a track of 24 that is 18, which the limit raises to 24.
        const int wanted = envelope->laneHeight > 0 ? envelope->laneHeight : trackHeight * 3 / 4;
        lanes.push_back({envelope, {top, std::clamp(wanted, kLeastHeight, kGreatestHeight)}});
        top = lanes.back().span.Bottom();
    }
    return lanes;
}

EnvelopeLane LaneOf(Host& host, const Envelope& envelope)
{
    std::vector<EnvelopeLane> lanes;
    // A take's envelopes are overlays on that take's rows, whatever their own lane settings say.
    if (const Take* take = envelope.owner.take)
        AppendOverlays(host, lanes, VisibleAmong(take->PresentEnvelopes()), TakeSpan(host, *take));
    else if (envelope.owner.track)
        lanes = EnvelopeLanes(host, *envelope.owner.track);

    const auto lane = std::ranges::find(lanes, &envelope, &EnvelopeLane::envelope);
    return lane == lanes.end() ? EnvelopeLane{} : *lane;
}

Span ItemSpan(Host& host, const Item& item)
{
    return MediaIn(host, RowsOf(host, item));
}

int LabelHeightAbove(Host& host, const Item& item)
{
    // This must start from the same rows as ItemSpan, so that the label ends exactly where the
    // media begins.
    return LabelHeight(host, RowsOf(host, item).height);
}

Span TakeSpan(Host& host, const Take& take)
{
    const Item& item = *take.item;
    const Span whole = ItemSpan(host, item);
    if (host.config.HasBits("projtakelane", kTakesInLanesBit))
        return Share(whole, take.Index(), static_cast<int>(item.takes.size()));
    // Without take lanes only the active take has rows. The others get a height of 0, which
    // contains no point.
    return item.ActiveTake() == &take ? whole : Span{whole.top, 0};
}

} // namespace standin
