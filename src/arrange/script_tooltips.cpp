/*
 * Queues labels that share one expiry time, and paints them in a small framed box. Scripts add
 * labels through Orvik_ShowTooltips, and each addition moves the expiry on for the whole queue.
 * PaintTooltipLabels does not look at the clock, so HaveTooltipsToPaint has to be asked first; it
 * also empties an expired queue.
 */
#include "arrange/script_tooltips.h"

#include "base/numbers.h"
#include "base/until_unload.h"
#include "core/host/embedded_font.h"
#include "core/host/theme_metrics.h"
#include "platform/gfx/font.h"
#include "platform/reaper/host_state.h"
#include "project/geometry/time_axis.h"

#include <vector>

namespace orvik {
namespace {

constexpr gfx::Color kFill = 0xFFFFFFE1;
constexpr gfx::Color kInk = 0xFF121212;
constexpr int kFontHeight = 14;
constexpr int kFontWeight = FW_BOLD;

std::vector<TooltipLabel> g_TooltipLabels;

/// On the host's clock; 0 while no label is shown.
double g_TooltipExpiry = 0.0;

UntilUnload<gfx::Font> g_TooltipFont;

bool HasExpired()
{
    return g_TooltipExpiry != 0.0 && NowSeconds() >= g_TooltipExpiry;
}

void DropLabels()
{
    g_TooltipExpiry = 0.0;
    g_TooltipLabels.clear();
}

} // namespace

// Expired labels have to go before the new one is queued, because the later expiry would bring
// them back into view. Labels queued at 10.0 and 11.5 seconds both last until 13.5.
bool Orvik_ShowTooltips(double start_time, double end_time, int y_start, int y_end,
                        const char* text)
{
    // Labels that have expired go now, even when no paint has come to drop them.
    if (HasExpired())
        DropLabels();

    const int raise = RoundToInt(GetThemeDpiScale() * 7);
    const int left = TimeToViewOffsetX(start_time);
    const int right = TimeToViewOffsetX(end_time);
    // The box is centred on the span's middle: edges at 100 and 200 give x 140, and a box from 140
    // to 160. Its top, not its centre, is set from the middle row, raised by 7 scaled pixels. A
    // null text becomes an empty label, as a string cannot be built from null.
    g_TooltipLabels.push_back({.x = left - kTooltipWidth / 2 + (right - left) / 2,
                               .y = y_start + (y_end - y_start) / 2 - raise,
                               .text = text ? text : ""});
    g_TooltipExpiry = NowSeconds() + kTooltipSeconds;
    return true;
}

bool HaveTooltipsToPaint()
{
    if (g_TooltipExpiry == 0.0)
        return false;
    if (HasExpired()) {
        DropLabels();
        return false;
    }
    return true;
}

bool IsTooltipQueueEmpty()
{
    return g_TooltipLabels.empty();
}

bool PaintTooltipBox(gfx::Bitmap& target, const gfx::Rect& box, std::string_view text)
{
    // The font is made at the first paint, so no caller has to create it beforehand.
    if (!g_TooltipFont)
        CreateTooltipFont();
    gfx::Canvas canvas = target.GetCanvas();
    canvas.FillRect(box, {.color = kFill});
    canvas.DrawRect(box, {.color = kInk, .antialias = false});
    g_TooltipFont->Draw(target, text, box, DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS);
    return true;
}

void PaintTooltipLabels(gfx::Bitmap& target)
{
    for (const TooltipLabel& label : g_TooltipLabels)
        PaintTooltipBox(target, {label.x, label.y, kTooltipWidth, kTooltipHeight}, label.text);
}

void CreateTooltipFont()
{
    // The embedded face has to be registered before a font can be made from its name.
    RegisterEmbeddedFont();
    g_TooltipFont.Emplace(kEmbeddedFontFace, kFontHeight, kFontWeight, kInk);
}

} // namespace orvik
