#pragma once

#include "project/geometry/intervals.h"

namespace orvik {

/// In seconds of the project.
using TimeRange = Interval;

/// Rows of pixels, in the client coordinates of the arrange view.
struct VerticalSpan {
    int top = 0;
    int height = 0;

    int Bottom() const { return top + height; }

    friend bool operator==(const VerticalSpan&, const VerticalSpan&) = default;
};

} // namespace orvik
