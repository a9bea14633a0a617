/*
 * Reads the first selected item's take, measures it in windows, applies gains from an editable
 * curve and shows the input and output around that curve. Data passes from m_reader to m_analysis
 * to m_processed, and m_processedFresh tells whether the last still belongs to the first. Dragging
 * a node only previews from the analysis; a finished change processes the audio and saves the
 * settings. Rendering writes the processed samples to a new WAV file and has the host insert it.
 */
#include "tools/dynamics/dynamics_window.h"

#include "base/files.h"
#include "base/until_unload.h"
#include "core/console.h"
#include "platform/reaper/audio_interfaces.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/host_object.h"
#include "tools/dynamics/dynamics_settings.h"
#include "ui/audio/float_wav_sink.h"

#include <fmt/format.h>

#include <cmath>

namespace orvik {
namespace {

constexpr int kDefaultWindowIndex = 5;
// Stored lengths are compared with the table within this tolerance, as a double may change
// slightly on its way through JSON text.
constexpr double kMatchingMilliseconds = 0.001;
constexpr int kRenderBlockFrames = 65536;
constexpr int kAsTakesOfSelectedItems = 3;

// Holds the one window. Closing only hides it, so its imported audio and curve are still there
// when it is opened again.
UntilUnload<std::shared_ptr<DynamicsProcessorWindow>> g_DynamicsWindow;

// A new GUID for each render gives it a file name of its own, so earlier renders are not
// overwritten.
std::string NewRenderPath()
{
    reaper::Guid guid{};
    reaper::genGuid(&guid);
    char text[64]{};
    reaper::guidToString(&guid, text);
    return GetRenderFolder() + "/" + text + ".wav";
}

} // namespace

// Passes this window to the control as its first constructor argument and registers the control
// with it. A control made in another way would miss the AddControl step.
template <typename Control, typename... Arguments>
std::shared_ptr<Control> DynamicsProcessorWindow::Make(Arguments&&... arguments)
{
    auto control = std::make_shared<Control>(*this, std::forward<Arguments>(arguments)...);
    AddControl(control);
    return control;
}

DynamicsProcessorWindow::DynamicsProcessorWindow(HWND parent)
    : DialogWindow{parent, "Dynamics processor"}
{
    m_importButton = Make<WinButton>("Import item");
    m_renderButton = Make<WinButton>("Render");
    // Processing comes first because it sets the flag that RenderToTake requires. When it returns
    // false, nothing is written.
    m_renderButton->onNotification = [this](auto) {
        if (ProcessAudio())
            RenderToTake();
    };
    m_inputView = Make<VolumeAnalysisControl>();
    m_outputView = Make<VolumeAnalysisControl>();
    m_curve = std::make_shared<breakpoint_envelope>("Dynamics curve", 0xff00ff00);
    // The curve starts as three nodes on the diagonal, with y equal to x; LoadSettings may replace
    // them.
    for (const double at : {0.0, 0.5, 1.0}) {
        m_curve->nodes.push_back({.x = at, .y = at, .shape = kShapeCurved});
        m_curve->SortNodes();
    }
    m_curveEditor = Make<EnvelopeControl>();
    m_curveEditor->AddEnvelope(m_curve);
    m_curveEditor->onNotification = [this](GenericNotifications code) { OnCurveChanged(code); };
    m_importButton->onNotification = [this](auto) { ImportSelectedItem(); };
    m_windowSize = Make<WinComboBox>();
    for (int i = 0; i < static_cast<int>(kWindowMilliseconds.size()); ++i)
        m_windowSize->AddItem(fmt::format("{:.1f} ms", kWindowMilliseconds[i]), i);
    // Selected before onSelection is assigned, so this default cannot start an import.
    m_windowSize->SetSelectedIndex(kDefaultWindowIndex);
    // The analysis depends on the window length, so a new choice reads and measures the take again
    // before processing.
    m_windowSize->onSelection = [this](int index) {
        if (index < 0)
            return;
        ImportSelectedItem();
        m_outputView->overlay = false;
        m_outputView->Repaint();
        ProcessAndSave();
    };
    m_windowSizeLabel = Make<WinLabel>("Window size");
    m_curvature = Make<ReaSlider>(0.5);
    // Values passed while the slider is still moving are ignored; processing waits for the end of
    // the change.
    m_curvature->onValue = [this](GenericNotifications code, double) {
        if (code == GenericNotifications::ChangeEnded)
            ProcessAndSave();
    };
    // Comes last because it uses the combo box, the curve and the editor, which must exist by
    // then.
    LoadSettings();
}

void DynamicsProcessorWindow::Open()
{
    SetClosed(false);
    SetVisible(true);
    SetSize(900, 480);
}

void DynamicsProcessorWindow::CloseRequested()
{
    DialogWindow::CloseRequested();
    SetVisible(false);
}

// The curve editor takes the 390 pixels around the middle, with a gap of 5 on both sides. For a
// client 900 wide, the input view covers 0 to 250, the editor 255 to 645 and the output view 650
// to 900. The top 25 pixels hold the row of controls.
void DynamicsProcessorWindow::Resized()
{
    const ControlBounds client = GetBounds();
    const int half = client.width / 2;
    const int viewHeight = client.height - 25;
    m_inputView->SetBounds({.x = 0, .width = half - 200, .y = 25, .height = viewHeight});
    m_outputView->SetBounds({.x = half + 200, .width = half - 200, .y = 25, .height = viewHeight});
    m_curveEditor->SetBounds({.x = half - 195, .width = 390, .y = 25, .height = 400});
    m_importButton->SetBounds({.x = 5, .width = 70, .y = 2, .height = 20});
    m_renderButton->SetBounds({.x = 80, .width = 70, .y = 2, .height = 20});
    m_windowSizeLabel->SetBounds({.x = 155, .width = 100, .y = 5, .height = 20});
    m_windowSize->SetBounds({.x = 260, .width = 100, .y = 2, .height = 20});
    m_curvature->SetBounds({.x = 365, .width = 200, .y = 5, .height = 20});
}

// NodeMoved takes the cheap path, which needs only the analysis. Any other notification ends the
// overlay and runs the full processing.
void DynamicsProcessorWindow::OnCurveChanged(GenericNotifications notification)
{
    if (notification == GenericNotifications::NodeMoved) {
        m_outputView->overlay = true;
        m_outputView->Repaint();
        PreviewCurve();
        return;
    }
    m_outputView->overlay = false;
    m_outputView->Repaint();
    ProcessAndSave();
}

// The settings are saved even when there is no audio to process, so a curve edited before any
// import is kept.
void DynamicsProcessorWindow::ProcessAndSave()
{
    ProcessAudio();
    SaveSettings();
}

void DynamicsProcessorWindow::ImportSelectedItem()
{
    if (reaper::CountSelectedMediaItems(nullptr) < 1)
        return;
    MediaItem_Take* take = reaper::GetActiveTake(reaper::GetSelectedMediaItem(nullptr, 0));
    // The new reader replaces the old one before anything is read, so the earlier output no longer
    // belongs to it and the flag must drop here.
    m_reader = std::make_shared<TakeAudioReader>(take);
    m_processedFresh = false;
    if (!m_reader->ReadAll())
        return;
    // Without a selection the index is -1, which falls back to the first length. A 10 ms window at
    // 48000 Hz would span 480 frames.
    const int index = std::max(m_windowSize->GetSelectedIndex(), 0);
    const auto windowFrames =
        static_cast<int>(kWindowMilliseconds[index] / 1000.0 * m_reader->sampleRate);
    m_analysis =
        AnalyzeWindowPeaks(windowFrames, *m_reader->samples, m_reader->channels, m_reader->frames);
    m_inputView->SetAnalysis(m_analysis.windows);
    m_inputView->SetAudio(m_reader->samples, m_reader->channels, m_reader->frames,
                          m_reader->sampleRate);
    PreviewCurve();
}

void DynamicsProcessorWindow::PreviewCurve()
{
    // The qualifier reaches the free function; the bare name would find this member instead.
    m_outputView->SetAnalysis(orvik::PreviewCurve(*m_curve, m_analysis));
}

// Returns true only when frames were processed. The flag is cleared first, so each early exit also
// blocks RenderToTake. The samples come from m_reader, but an item must still be selected.
bool DynamicsProcessorWindow::ProcessAudio()
{
    m_processedFresh = false;
    if (reaper::CountSelectedMediaItems(nullptr) < 1 || !m_reader || !m_reader->IsDataReady())
        return false;
    ProcessedAudio processed =
        ApplyWindowGains(*m_curve, m_analysis, *m_reader->samples, m_reader->channels,
                         m_reader->frames, m_reader->sampleRate, m_curvature->GetValue());
    if (processed.overs > 0)
        PrintToConsole(
            fmt::format("{} samples went over! {:.2f}\n", processed.overs, processed.largestOver));
    // Each run makes a new buffer instead of changing the old one, so whoever still shares the old
    // one sees it unchanged.
    m_processed = std::make_shared<const std::vector<double>>(std::move(processed.samples));
    m_outputView->SetAudio(m_processed, m_reader->channels, m_reader->frames, m_reader->sampleRate);
    m_processedFresh = m_reader->frames > 0;
    return m_processedFresh;
}

void DynamicsProcessorWindow::RenderToTake()
{
    // Only audio that was just processed from what the reader holds now is written.
    if (!m_processedFresh || !m_reader || !m_processed)
        return;
    const int channels = m_reader->channels;
    const std::int64_t frames = m_reader->frames;
    const std::string path = NewRenderPath();
    {
        const auto sink =
            CreateFloatWavSink(path, channels, static_cast<int>(m_reader->sampleRate));
        if (!sink)
            return;
        std::vector<std::vector<double>> planar(channels, std::vector<double>(kRenderBlockFrames));
        std::vector<double*> rows;
        rows.reserve(planar.size());
        for (auto& row : planar)
            rows.push_back(row.data());
        for (std::int64_t start = 0; start < frames; start += kRenderBlockFrames) {
            // The last block may be shorter: 150000 frames are written as 65536, 65536 and 18928.
            const int length =
                static_cast<int>(std::min<std::int64_t>(kRenderBlockFrames, frames - start));
            // Splits interleaved samples into one row per channel. In stereo, frame 10 of channel
            // 1 comes from element 21.
            for (int i = 0; i < length; ++i) {
                for (int c = 0; c < channels; ++c)
                    planar[c][i] =
                        (*m_processed)[static_cast<std::size_t>(start + i) * channels + c];
            }
            sink->WriteDoubles(rows.data(), length, channels, 0, 1);
        }
    }
    reaper::InsertMedia(path.c_str(), kAsTakesOfSelectedItems);
}

void DynamicsProcessorWindow::LoadSettings()
{
    const std::optional<std::string> text = ReadWholeFile(DynamicsSettingsPath());
    // With no file to read, the constructor's curve and window length stay in use.
    if (!text) {
        PrintToConsole("could not open settings file\n");
        return;
    }
    const DynamicsSettings settings = ParseDynamicsSettings(*text, *m_curve);
    if (settings.windowMilliseconds) {
        // A length that matches no table entry leaves the current selection alone.
        for (int i = 0; i < static_cast<int>(kWindowMilliseconds.size()); ++i) {
            if (std::abs(kWindowMilliseconds[i] - *settings.windowMilliseconds) <
                kMatchingMilliseconds) {
                m_windowSize->SetSelectedIndex(i);
                break;
            }
        }
    }
    m_curveEditor->Repaint();
}

void DynamicsProcessorWindow::SaveSettings() const
{
    // Without a selection there is no length to store, so the file stays as it is.
    const int index = m_windowSize->GetSelectedIndex();
    if (index < 0)
        return;
    WriteWholeFile(DynamicsSettingsPath(),
                   SerializeDynamicsSettings(kWindowMilliseconds[index], *m_curve));
}

DynamicsProcessorWindow& OpenDynamicsProcessor(HWND parent)
{
    // The parent counts only on the first call; later calls show the existing window again.
    if (!g_DynamicsWindow)
        g_DynamicsWindow.Emplace(std::make_shared<DynamicsProcessorWindow>(parent));
    DynamicsProcessorWindow& window = **g_DynamicsWindow;
    window.Open();
    return window;
}

} // namespace orvik
