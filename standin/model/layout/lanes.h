#pragma once

#include "model/project/track.h"

// Heights, and vertical places within one track. None of it depends on scrolling or on other
// tracks' heights, so none of it is cached. The numbers are a guess at the real host's default
// theme.

namespace standin {

class Host;

/// Pixel rows, counted from the top of the track.
struct Span {
    int top = 0;
    int height = 0;

    [[nodiscard]] int Bottom() const { return top + height; }
    [[nodiscard]] bool Contains(int y) const { return y >= top && y < Bottom(); }
};

struct EnvelopeLane {
    Envelope* envelope = nullptr;
    Span span;

    /// The rows that the curve moves in.
    [[nodiscard]] Span Used() const;
};

[[nodiscard]] bool IsShownInPanel(Host& host, const Track& track);

/// Without its envelope lanes; 0 for a hidden track.
[[nodiscard]] int TrackHeight(Host& host, const Track& track);
[[nodiscard]] int TrackHeightWithLanes(Host& host, const Track& track);

/// The empty rows above a track that has a spacer.
[[nodiscard]] int SpacerHeight(Host& host, const Track& track);

/// The track's visible envelopes: those over its media, then those in lanes below it.
[[nodiscard]] std::vector<EnvelopeLane> EnvelopeLanes(Host& host, const Track& track);

/// Of a track's envelope or a take's. Empty when it is not visible.
[[nodiscard]] EnvelopeLane LaneOf(Host& host, const Envelope& envelope);

/// Without a label that stands above it.
[[nodiscard]] Span ItemSpan(Host& host, const Item& item);
[[nodiscard]] int LabelHeightAbove(Host& host, const Item& item);

/// Empty for a take that is not shown.
[[nodiscard]] Span TakeSpan(Host& host, const Take& take);

} // namespace standin
