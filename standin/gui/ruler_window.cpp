/*
 * Paints the ruler in two halves: marker names above, measure numbers, beat ticks and the time
 * selection below. Horizontal places come from the host's layout, and the beats from the same
 * function that serves the arrange view, so the lines of both agree.
 */
#include "gui/ruler_window.h"

#include "gui/palette.h"
#include "gui/time_lines.h"
#include "model/host.h"

namespace standin {
namespace {

constexpr int kControlId = 1005;
constexpr int kBeatTickHeight = 4;
constexpr int kLabelWidth = 120;
constexpr int kTextInset = 4;

} // namespace

RulerWindow::RulerWindow(Host& host, HWND parent)
    : Window{{.className = L"REAPERTimeDisplay",
              .title = host.localization.Translate("timeline", "DLG_102"),
              .parent = parent,
              .id = kControlId}},
      host_{host}
{}

void RulerWindow::Paint(Canvas& canvas)
{
    const Rect area = canvas.Area();
    const int half = area.height / 2;
    // A one-pixel line, half the ruler high, with its text just to the right.
    const auto flag = [&](int x, int y, std::string_view text, COLORREF color) {
        canvas.Fill({x, y, 1, half}, color);
        canvas.Text({x + kTextInset, y, kLabelWidth, half}, text, color);
    };

    const Project& project = host_.ActiveProject();
    const Layout& layout = host_.layout;
    const int selectionStart = layout.XOf(project.timeSelection.start);
    canvas.Fill(area, palette::kWindow);
    // Filled after the background and before the lines and labels, which would otherwise be
    // covered.
    canvas.Fill(
        {selectionStart, half, layout.XOf(project.timeSelection.end) - selectionStart, half},
        palette::kSelectedTrackPanel);

    for (const BeatLine& line : VisibleBeatLines(host_, area.width)) {
        // Measures count from 0 but are shown from 1.
        if (line.beginsMeasure)
            flag(line.x, half, std::to_string(line.measure + 1), palette::kDimText);
        else
            canvas.Fill({line.x, area.height - kBeatTickHeight, 1, kBeatTickHeight},
                        palette::kDimText);
    }
    for (const Marker& marker : project.markers)
        flag(layout.XOf(marker.position), 0, marker.name, palette::kMarker);
    PaintCursors(host_, canvas);
}

} // namespace standin
