#pragma once

#include "platform/gfx/bitmap.h"

#include <string>
#include <string_view>

// Labels that scripts put over the arrange view. They are drawn by the view's overlay paint and
// vanish together two seconds after the last one came. Interface thread only.

namespace orvik {

struct TooltipLabel {
    /// The box's top left corner, in the arrange view's client coordinates.
    int x = 0;
    int y = 0;
    std::string text;
};

inline constexpr int kTooltipWidth = 20;
inline constexpr int kTooltipHeight = 40;
inline constexpr double kTooltipSeconds = 2.0;

/// Queues a label in the middle of a span of time and of client rows. Always true.
bool Orvik_ShowTooltips(double start_time, double end_time, int y_start, int y_end,
                        const char* text);

/// Whether labels wait to be drawn; once they have expired, empties the queue and says no.
bool HaveTooltipsToPaint();

/// Whether the queue holds labels at all, expired or not.
bool IsTooltipQueueEmpty();

void PaintTooltipLabels(gfx::Bitmap& target);

/// One label's box, anywhere and of any size, in the labels' colours and font. Always true.
bool PaintTooltipBox(gfx::Bitmap& target, const gfx::Rect& box, std::string_view text);

/// Makes the font anew, as the interface scale or the embedded face may have changed.
void CreateTooltipFont();

} // namespace orvik
