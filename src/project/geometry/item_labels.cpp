/*
 * Works out how a track's height is divided between labels, items and the gap below them, from the
 * user's label options and the theme's font. The label height depends on the track's height, so
 * callers pass in the height or the track itself. Item rows, by contrast, are read back from what
 * the host last drew.
 */
#include "project/geometry/item_labels.h"

#include "core/host/config_variables.h"
#include "core/host/theme_metrics.h"
#include "platform/reaper/properties.h"
#include "project/geometry/track_rows.h"

namespace orvik {
namespace {

constexpr const char* kLabelOptions = "labelitems2";

enum LabelOption : int {
    kShowName = 0x1,
    kShowPitchAndRate = 0x4,
    kAboveItems = 0x8,
    kHideGain = 0x10,
    kNotOnLowItems = 0x20,
};

int FindLabelHeight(int trackHeight)
{
    constexpr int kTallestLowItem = 27;
    const int options = GetConfigInt(kLabelOptions, 0);
    // The gain bit is inverted: gain counts as label text unless its bit is set.
    const bool hasText = (options & (kShowName | kShowPitchAndRate)) || !(options & kHideGain);
    if (!(options & kAboveItems) || !hasText)
        return 0;

    const int lineHeight = GetThemeFontLineHeight();
    // The test is on what remains below the label. A 40 pixel track with a 14 pixel line leaves
    // 26, which is too low under the low-item option; 42 leaves 28 and passes that test.
    const int itemHeight = trackHeight - lineHeight;
    const bool tooLow = itemHeight < GetConfigInt("itemlabel_minheight", 0) ||
                        ((options & kNotOnLowItems) && itemHeight <= kTallestLowItem);
    return tooLow ? 0 : lineHeight;
}

} // namespace

ItemMargins GetItemLabelHeight(int trackHeight)
{
    return {.labelHeight = FindLabelHeight(trackHeight),
            .itemGap = GetConfigInt("trackitemgap", 0)};
}

bool AreLabelsAboveItems()
{
    return (GetConfigInt(kLabelOptions, 0) & kAboveItems) != 0;
}

TrackItemArea GetTrackItemArea(MediaTrack* track)
{
    const VerticalSpan rows = GetTrackRows(track);
    return {rows, GetItemLabelHeight(rows.height)};
}

VerticalSpan GetItemLaneRect(MediaItem* item, VerticalSpan track)
{
    if (!item)
        return {};
    if (track.height == 0)
        return {.top = track.top};
    return {.top = track.top + GetInt(item, "I_LASTY"), .height = GetInt(item, "I_LASTH")};
}

void SetLabelItemsBit10(bool clear)
{
    // Without a current value nothing is written, as the variable's other bits would be unknown.
    if (const std::optional<int> options = FindConfigInt(kLabelOptions))
        SetConfigInt(kLabelOptions, SetBitTo(*options, 10, !clear));
}

} // namespace orvik
