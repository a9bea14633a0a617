#pragma once

#include "platform/gfx/font.h"
#include "platform/reaper/types.h"
#include "ui/drawn/lice_control.h"
#include "ui/drawn/waveform_painter.h"

#include <memory>
#include <vector>

namespace orvik {

/// Closes a host audio accessor with its last owner.
using SharedAccessor = std::shared_ptr<AudioAccessor>;
SharedAccessor ShareAccessor(AudioAccessor* accessor);

/// Shows a source's waveform in a lane for each channel, over a range of its time, with a
/// selection that the mouse makes and resizes. Keys 1 to 9 and 0, and a double click, load the
/// source of a selected item.
///
/// Notifies `RangeChanged` while the selection is dragged and `SourceChanged` after loading.
class WaveformControl : public LiceControl {
public:
    explicit WaveformControl(DialogWindow& parent) : LiceControl{parent} {}

    /// Shows a copy of `source`; null, or a source that cannot be copied, shows none. The range
    /// becomes the whole source, unless the source has no length.
    void SetSource(PCM_source* source);

    /// 0 vertical zoom, 1 and 2 the range, 3 and 4 the selection, 100 the source's length.
    double GetFloatProperty(int which) const override;
    /// 64 below 0.5 draws with the host's renderer instead.
    void SetFloatProperty(int which, double value) override;

    void Paint(gfx::Bitmap& bitmap) override;
    void MousePressed(const MouseEvent& event) override;
    void MouseDoubleClicked(const MouseEvent& event) override;
    void MouseMoved(const MouseEvent& event) override;
    void MouseReleased(const MouseEvent& event) override;
    bool KeyPressed(ModifierKeys modifiers, int key) override;
    std::string GetTypeName() const override { return "WaveformControl"; }

    /// -1 for the start of the selection under the pointer, 1 for its end, 0 for neither.
    int HitTestSelectionEdge(int x, int y) const;

    /// Reads all the accessor gives, block by block, and keeps nothing but the accessor.
    void ReadThroughAccessor(SharedAccessor accessor);

private:
    double ToPixels(double seconds) const;
    double ToSeconds(int x) const;
    void LoadSelectedItem(int index);
    void PaintLanes(gfx::Bitmap& bitmap, int channels);

    SharedSource m_source;
    SharedAccessor m_accessor;
    std::vector<double> m_minPeaks;
    std::vector<double> m_maxPeaks;
    reaper::PeakBlock m_peakTransfer{};
    double m_verticalZoom = 1.0;
    double m_viewStart = 0.0;
    double m_viewEnd = 1.0;
    double m_selStart = 0.0;
    double m_selEnd = 0.0;
    int m_pressX = 0;
    bool m_mouseDown = false;
    int m_dragEdge = 0;
    bool m_useHostPeaks = false;
    gfx::Font m_font{"Arial", 15, FW_NORMAL, 0xFFFFFFFF};
};

} // namespace orvik
