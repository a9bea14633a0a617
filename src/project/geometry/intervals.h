#pragma once

namespace orvik {

/// A stretch of time, or of pixels or lanes from top to bottom.
struct Interval {
    double start = 0.0;
    double end = 0.0;

    friend bool operator==(const Interval&, const Interval&) = default;
};

/// Intervals that share no more than this only touch.
inline constexpr double kOverlapTolerance = 0.0001;

/// True when the range covers the area, or starts or ends inside it.
constexpr bool RangeOverlapsArea(Interval range, Interval area)
{
    const bool covers = area.start >= range.start && range.end >= area.end;
    const bool endsInside = range.end - area.start > kOverlapTolerance && area.end >= range.end;
    const bool startsInside =
        range.start >= area.start && area.end - range.start > kOverlapTolerance;
    return covers || endsInside || startsInside;
}

/// The same, when the two must overlap vertically as well.
constexpr bool RangeOverlapsArea(Interval range, Interval rangeVertical, Interval area,
                                 Interval areaVertical)
{
    return areaVertical.end - kOverlapTolerance > rangeVertical.start &&
           rangeVertical.end > areaVertical.start + kOverlapTolerance &&
           RangeOverlapsArea(range, area);
}

} // namespace orvik
