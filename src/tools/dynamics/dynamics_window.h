#pragma once

#include "tools/dynamics/take_audio_reader.h"
#include "tools/dynamics/volume_analysis.h"
#include "tools/dynamics/volume_analysis_control.h"
#include "ui/controls/buttons.h"
#include "ui/controls/label.h"
#include "ui/controls/lists.h"
#include "ui/controls/slider.h"
#include "ui/dialog_window.h"
#include "ui/drawn/envelope_control.h"

#include <array>
#include <memory>

namespace orvik {

/// Reshapes the loudness of the selected item: the peaks of windows of the item's audio go through
/// a curve that the user draws, and the result can be rendered to a new take. Interface thread
/// only. The window length and the curve are kept in a settings file.
class DynamicsProcessorWindow : public DialogWindow {
public:
    static constexpr std::array<double, 9> kWindowMilliseconds{1, 2, 5, 10, 20, 50, 100, 200, 500};

    explicit DynamicsProcessorWindow(HWND parent);

    /// Shows the window again with what it held.
    void Open();

    /// Reads and analyses the first selected item's active take.
    void ImportSelectedItem();
    /// True when there was audio to process.
    bool ProcessAudio();
    void PreviewCurve();
    void RenderToTake();

    void LoadSettings();
    void SaveSettings() const;

    VolumeAnalysisControl& InputView() const { return *m_inputView; }
    VolumeAnalysisControl& OutputView() const { return *m_outputView; }
    EnvelopeControl& CurveEditor() const { return *m_curveEditor; }
    breakpoint_envelope& Curve() const { return *m_curve; }
    WinComboBox& WindowSizeSelector() const { return *m_windowSize; }
    ReaSlider& CurvatureSlider() const { return *m_curvature; }

protected:
    void Resized() override;
    /// The close box hides the window; it lives on until unload.
    void CloseRequested() override;

private:
    template <typename Control, typename... Arguments>
    std::shared_ptr<Control> Make(Arguments&&... arguments);

    void OnCurveChanged(GenericNotifications notification);
    void ProcessAndSave();

    std::shared_ptr<VolumeAnalysisControl> m_inputView;
    std::shared_ptr<VolumeAnalysisControl> m_outputView;
    std::shared_ptr<EnvelopeControl> m_curveEditor;
    std::shared_ptr<WinButton> m_importButton;
    std::shared_ptr<WinButton> m_renderButton;
    std::shared_ptr<breakpoint_envelope> m_curve;
    std::shared_ptr<WinLabel> m_windowSizeLabel;
    std::shared_ptr<WinComboBox> m_windowSize;
    std::shared_ptr<ReaSlider> m_curvature;
    std::shared_ptr<TakeAudioReader> m_reader;
    VolumeAnalysis m_analysis;
    /// Interleaved; `m_processedFresh` while it comes from the reader's current data.
    std::shared_ptr<const std::vector<double>> m_processed;
    bool m_processedFresh = false;
};

/// Makes the window on first use and shows it, 900 by 480.
DynamicsProcessorWindow& OpenDynamicsProcessor(HWND parent);

} // namespace orvik
