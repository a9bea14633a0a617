/*
 * Lets the user edit a pitch and a gain curve over the waveform of the selected item, and starts
 * the render from the keyboard. Keys lead to MoveRange, Render or ImportSelectedItem, and the
 * outcome of an import or a render is shown through `statusText`. The right button's menu only
 * sets `resampleMode`, which the next Render passes on. Importing supplies just the picture behind
 * the curves; RenderPitchBend looks up the selected item for itself.
 */
#include "tools/pitch_bend_control.h"

#include "base/text.h"
#include "platform/reaper/functions.h"
#include "tools/pitch_bend_render.h"
#include "ui/audio/source_checks.h"
#include "ui/popup_menu.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr double kRangeStep = 0.05;
constexpr double kNarrowestRange = 0.001;

} // namespace

// The order of the two AddEnvelope calls matters, since Render takes index 0 as pitch and index 1
// as gain. The starting curves change nothing: pitch 0.5 is 0.5 * 24 - 12 = 0 semitones, and gain
// 1.0 keeps the level.
PitchBendEnvelopeControl::PitchBendEnvelopeControl(DialogWindow& parent) : EnvelopeControl{parent}
{
    auto pitch = std::make_shared<breakpoint_envelope>("Pitch", 0xFF00FF00);
    pitch->nodes = {{.x = 0.0, .y = 0.5}, {.x = 1.0, .y = 0.5}};
    auto gain = std::make_shared<breakpoint_envelope>("Gain", 0xFFFFFF00);
    gain->nodes = {{.x = 0.0, .y = 1.0}, {.x = 1.0, .y = 1.0}};
    AddEnvelope(std::move(pitch));
    AddEnvelope(std::move(gain));
    m_activeIndex = 0;
}

// Keeps the range within 0..1 and at least 0.001 wide. The start is limited by the current end,
// then the end by the new start: with a range of 0.94..0.95, moving the start by 0.05 stops it at
// 0.949.
void PitchBendEnvelopeControl::MoveRange(double startBy, double endBy)
{
    m_viewStartX = std::max(std::min(m_viewStartX + startBy, m_viewEndX - kNarrowestRange), 0.0);
    m_viewEndX = std::max(std::min(m_viewEndX + endBy, 1.0), m_viewStartX + kNarrowestRange);
    Repaint();
}

bool PitchBendEnvelopeControl::KeyPressed(ModifierKeys, int key)
{
    switch (key) {
    case '1': MoveRange(-kRangeStep, 0); break;
    case '2': MoveRange(kRangeStep, 0); break;
    case '3': MoveRange(0, -kRangeStep); break;
    case '4': MoveRange(0, kRangeStep); break;
    case 'N':
        if (!m_envelopes.empty()) {
            // Wraps round, so with two curves the index goes 0, 1, 0.
            m_activeIndex = (m_activeIndex + 1) % static_cast<int>(m_envelopes.size());
            Repaint();
        }
        break;
    case 'R':
        // Render reads the first two curves without checking that they exist.
        if (m_envelopes.size() >= 2)
            Render();
        break;
    case 'I': ImportSelectedItem(); break;
    default: break;
    }
    return false;
}

void PitchBendEnvelopeControl::Render()
{
    const std::string failure = RenderPitchBend(*m_envelopes[0], *m_envelopes[1], resampleMode);
    statusText = failure.empty() ? "Pitch bend OK!" : "Render error : " + failure;
    Repaint();
}

void PitchBendEnvelopeControl::ImportSelectedItem()
{
    if (reaper::CountSelectedMediaItems(nullptr) < 1) {
        statusText = "No item selected";
        Repaint();
        return;
    }
    MediaItem_Take* take = reaper::GetActiveTake(reaper::GetSelectedMediaItem(nullptr, 0));
    if (!take)
        return;
    PCM_source* source = reaper::GetMediaItemTake_Source(take);
    if (const std::string reason = ValidateAudioSource(source); reason.empty()) {
        // The painter is made at the first import, with the control's width at that time, and
        // later imports only give it a new source. A source that fails the check leaves the
        // earlier waveform in place.
        if (!m_waveform)
            m_waveform = std::make_shared<WaveformPainter>(GetWidth());
        m_waveform->SetSource(source);
        statusText = "Imported media OK (" + std::string{TextOrEmpty(source->GetType())} + ")";
    } else {
        statusText = "Import error : " + reason;
    }
    Repaint();
}

void PitchBendEnvelopeControl::MousePressed(const MouseEvent& event)
{
    // The base class handles the press first, whichever button it was.
    EnvelopeControl::MousePressed(event);
    if (event.button != MouseButton::Right)
        return;
    PopupMenu menu{Handle()};
    menu.AddItem("Project default", [this](auto) { resampleMode = -1; });
    // The host's list ends at the first null name. `mode` is captured by value because the loop
    // goes on changing it.
    for (int mode = 0; const char* name = reaper::Resample_EnumModes(mode); ++mode)
        menu.AddItem(name, [this, mode](auto) { resampleMode = mode; });
    menu.Show(event.x, event.y);
}

} // namespace orvik
