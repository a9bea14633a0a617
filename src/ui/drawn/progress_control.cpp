#include "ui/drawn/progress_control.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvik {
namespace {

constexpr std::chrono::milliseconds kRepaintInterval{100};
constexpr gfx::Color kBar = 0xFF00C8C8;
constexpr int kTextMargin = 2;

} // namespace

ProgressControl::ProgressControl(DialogWindow& parent) : LiceControl{parent}
{
    m_repaintTimer.Start(kRepaintInterval);
}

void ProgressControl::SetProgress(double fraction)
{
    m_progress.exchange(std::clamp(fraction, 0.0, 1.0));
}

void ProgressControl::Paint(gfx::Bitmap& bitmap)
{
    const double progress = m_progress.load();
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    gfx::Canvas canvas = bitmap.GetCanvas();
    canvas.Clear(0);
    canvas.FillRect({0, 0, static_cast<int>(width * progress), height},
                    {.color = kBar, .antialias = false});
    m_font.Draw(bitmap, fmt::format("{} %", static_cast<int>(progress * 100)),
                {kTextMargin, kTextMargin, width, height}, DT_CENTER | DT_VCENTER);
}

} // namespace orvik
