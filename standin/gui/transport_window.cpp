/*
 * Paints one centred line with the play state, position, tempo and time signature, all read from
 * the host anew at each paint.
 */
#include "gui/transport_window.h"

#include "gui/palette.h"
#include "model/host.h"

#include <fmt/format.h>

namespace standin {
namespace {

// Pause is tested before recording, so a paused recording reads "Paused".
const char* StateName(const Transport& transport)
{
    if (transport.IsStopped())
        return "Stopped";
    if (transport.IsPaused())
        return "Paused";
    return transport.IsRecording() ? "Recording" : "Playing";
}

} // namespace

TransportWindow::TransportWindow(Host& host, HWND parent)
    : Window{{.className = L"REAPERTransport",
              .title = host.localization.Translate("Transport", "DLG_188"),
              .parent = parent}},
      host_{host}
{}

void TransportWindow::Paint(Canvas& canvas)
{
    const TempoMap& tempo = host_.ActiveProject().tempo;
    const double seconds = host_.transport.Position();
    const MusicalPosition position = tempo.PositionAt(seconds);
    // Measures and beats count from 0 in the model and from 1 on show: measure 4, beat 1.5 reads
    // "5.2.50". Tempo and signature are those at the position, not the project's first.
    const std::string status = fmt::format(
        "{}      {}.{:.2f}  /  {:.3f} s      {:g} BPM  {}/{}", StateName(host_.transport),
        position.measure + 1, position.beatInMeasure + 1, seconds, tempo.BpmAt(seconds),
        position.signature.numerator, position.signature.denominator);
    canvas.Fill(canvas.Area(), palette::kWindow);
    canvas.Text(canvas.Area(), status, palette::kText, DT_CENTER);
}

} // namespace standin
