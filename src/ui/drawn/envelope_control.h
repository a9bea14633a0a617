#pragma once

#include "platform/gfx/font.h"
#include "ui/drawn/breakpoint_envelope.h"
#include "ui/drawn/lice_control.h"
#include "ui/drawn/waveform_painter.h"

#include <memory>
#include <string>
#include <vector>

namespace orvik {

/// Draws `text` with `font` into the box from (x, y) to (x + width, y + height).
void DrawTextInRect(gfx::Bitmap& bitmap, const gfx::Font& font, std::string_view text, int x, int y,
                    int width, int height, UINT format);

/// A node, or the segment that starts at it, of one of a control's envelopes.
struct NodeRef {
    int envelope = -1;
    int node = -1;

    bool IsSet() const { return envelope >= 0 && node >= 0; }
    friend bool operator==(const NodeRef&, const NodeRef&) = default;
};

/// Edits breakpoint curves in a unit square: a click adds a node and drags it, Alt-click removes
/// one, Alt-drag over a segment bends it. Text commands and properties reach the active envelope.
///
/// Notifies `NodeMoved` on each drag step (while `notifyWhileDragging`), `NodeAdded`,
/// `NodeRemoved`, and `ChangeEnded` at the release of a drag that changed something.
class EnvelopeControl : public LiceControl {
public:
    explicit EnvelopeControl(DialogWindow& parent);

    /// Makes it the active one.
    void AddEnvelope(std::shared_ptr<breakpoint_envelope> envelope);

    /// -1 gives the active envelope; empty for an index without one.
    std::shared_ptr<breakpoint_envelope> GetEnvelope(int index) const;

    void SetWaveformPainter(std::shared_ptr<WaveformPainter> painter);

    /// Shows the span of all nodes. A span without width keeps the range as it was.
    void FitTimeRangeToNodes();

    void SetEnabled(bool enabled) override;

    /// 0..998: x of that node of the active envelope; 1000..1998: y of node which - 1000.
    double GetFloatProperty(int which) const override;
    void SetFloatProperty(int which, double value) override;

    enum IntProperty : int {
        kEnvelopeCountProperty = 0,
        kActiveIndexProperty = 1,
        kNotifyWhileDraggingProperty = 2,
    };

    /// An `IntProperty`, or 100.. node counts and 200.. colours.
    int GetIntProperty(int which) const override;
    /// 200.. take a native colour.
    void SetIntProperty(int which, int value) override;

    /// 0 renames the first envelope.
    void SetStringProperty(int which, std::string_view text) override;

    /// Lines of "CLEAR", "ADDPT x y" and "DELINTIMERANGE t0 t1", for the active envelope.
    void ExecuteCommand(std::string_view commands) override;

    void Paint(gfx::Bitmap& bitmap) override;
    void MousePressed(const MouseEvent& event) override;
    void MouseMoved(const MouseEvent& event) override;
    void MouseReleased(const MouseEvent& event) override;
    std::string GetTypeName() const override { return "BreakpointEnvelope"; }

    /// The node whose square holds the point, searching the last envelope first.
    NodeRef FindNodeAt(int x, int y) const;
    /// The segment under that column, by the same order; the vertical position plays no part.
    NodeRef FindSegmentAt(int x) const;

    /// Drawn at the top when not empty.
    std::string statusText;
    bool notifyWhileDragging = true;

protected:
    std::vector<std::shared_ptr<breakpoint_envelope>> m_envelopes;
    std::shared_ptr<WaveformPainter> m_waveform;
    int m_activeIndex = -1;
    double m_viewStartX = 0.0;
    double m_viewEndX = 1.0;
    double m_viewMinY = 0.0;
    double m_viewMaxY = 1.0;

private:
    gfx::Point ToPixels(const EnvelopeNode& node) const;
    gfx::Point ToCurve(int x, int y) const;
    EnvelopeNode* NodeAt(NodeRef ref) const;
    void DragNode(const MouseEvent& event);
    void PaintEnvelope(gfx::Canvas& canvas, int index) const;

    gfx::Font m_font{"Arial", 15, FW_NORMAL, 0xFFFFFFFF};
    bool m_mouseDown = false;
    int m_pressX = 0;
    int m_pressY = 0;
    double m_savedTension = 0.0;
    NodeRef m_hoverNode;
    NodeRef m_hoverSegment;
    bool m_changedInDrag = false;
    bool m_enabled = true;
};

/// An envelope control whose curve, "LFO", is written ten times over the first ten seconds of the
/// host's selected envelope at each edit.
class EnvelopeGeneratorEnvelopeControl : public EnvelopeControl {
public:
    explicit EnvelopeGeneratorEnvelopeControl(DialogWindow& parent);
};

/// Writes ten one-second copies of `curve` into the host's selected envelope, with an undo point
/// unless the edit is a drag step.
void GenerateEnvelopePoints(const breakpoint_envelope& curve, GenericNotifications notification);

} // namespace orvik
