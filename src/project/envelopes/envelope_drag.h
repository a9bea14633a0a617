#pragma once

#include "project/geometry/spans.h"

#include <optional>
#include <vector>

namespace orvik {

enum class DragState { Idle, Pressed, Dragging };

enum class SegmentKind { BetweenPoints, BeforeFirstPoint, AfterLastPoint };

/// The piece of an envelope between two of the host's points, or beyond the outermost one.
struct DragSegment {
    TimeRange time;
    std::optional<int> left;
    std::optional<int> right;
};

/// What a vertical drag remembers from one mouse event to the next. Each event starts again from
/// the saved values, so that pushing against the lane's edge does not flatten the points for good.
struct EnvelopeDrag {
    struct SavedArea {
        TimeRange time;
        std::vector<double> values;
    };

    DragState state = DragState::Idle;
    bool segmentMode = false;
    bool takeEnvelopeDrag = false;
    std::optional<SegmentKind> segmentKind;

    bool hasSegment = false;
    std::optional<int> leftIndex;
    std::optional<int> rightIndex;
    std::vector<double> segmentValues;

    /// Of a take envelope. Those of a track envelope are in the razor cache.
    std::vector<SavedArea> savedAreas;
};

} // namespace orvik
