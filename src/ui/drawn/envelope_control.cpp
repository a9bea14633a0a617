/*
 * Draws a list of shared breakpoint curves and lets the mouse add, drag, bend and remove their
 * nodes. `ToPixels` serves painting and hit tests, and `ToCurve` turns the pointer back into curve
 * values. A press notes the segment and node under it as indices, moves then change the tension or
 * the node, and the release reports the end of a change. Properties and text commands reach the
 * same curves from outside, so a drag checks its indices again at each move. The last part repeats
 * such a curve into the envelope selected in REAPER.
 */
#include "ui/drawn/envelope_control.h"

#include "base/line_tokenizer.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/reaper/functions.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr gfx::Color kBackground = 0xFF000000;
constexpr gfx::Color kActiveLine = 0xFFFFFFFF;
constexpr gfx::Color kOtherLine = 0xFF808080;
constexpr int kSegmentPieces = 30;
constexpr int kNodeSquare = 8;
// Larger than the drawn square, which leaves 2 pixels of slack on each side.
constexpr int kNodeHitSize = 12;
constexpr int kSegmentMargin = 6;
// A drag of 200 pixels covers the whole tension range from 0 to 1.
constexpr double kTensionPerPixel = 0.005;
// In curve units, not pixels.
constexpr double kNeighbourGap = 0.001;
constexpr int kTextMargin = 5;
constexpr int kTextLineHeight = 25;

// Float properties 0 to 998 are the x of a node and 1000 to 1998 its y, so 1003 is the y of node
// 3. 999 belongs to neither: reading it gives 0 and writing it changes no node.
constexpr int kFirstNodeY = 1000;
constexpr int kLastNodeIndex = 998;
// Integer properties 100 to 198 are the node counts of envelopes 0 to 98, and 200 to 298 are their
// colours.
constexpr int kFirstNodeCount = 100;
constexpr int kFirstColour = 200;
constexpr int kPropertyRange = 99;

bool InRange(int which, int first, int count = kPropertyRange)
{
    return which >= first && which < first + count;
}

} // namespace

void DrawTextInRect(gfx::Bitmap& bitmap, const gfx::Font& font, std::string_view text, int x, int y,
                    int width, int height, UINT format)
{
    font.Draw(bitmap, text, {x, y, width, height}, format);
}

EnvelopeControl::EnvelopeControl(DialogWindow& parent) : LiceControl{parent} {}

void EnvelopeControl::AddEnvelope(std::shared_ptr<breakpoint_envelope> envelope)
{
    // Keeps null out of the list, since the loops over `m_envelopes` follow its pointers
    // unchecked.
    if (!envelope)
        return;
    m_envelopes.push_back(std::move(envelope));
    m_activeIndex = static_cast<int>(m_envelopes.size()) - 1;
    Repaint();
}

std::shared_ptr<breakpoint_envelope> EnvelopeControl::GetEnvelope(int index) const
{
    // -1 means the active envelope. The range check comes afterwards, so an active index that fits
    // no envelope also gives null.
    if (index == -1)
        index = m_activeIndex;
    if (index < 0 || index >= static_cast<int>(m_envelopes.size()))
        return nullptr;
    return m_envelopes[index];
}

void EnvelopeControl::SetWaveformPainter(std::shared_ptr<WaveformPainter> painter)
{
    m_waveform = std::move(painter);
    Repaint();
}

void EnvelopeControl::FitTimeRangeToNodes()
{
    double smallest = 0.0;
    double largest = 0.0;
    // Lets the first node set both bounds. Starting from the zeros alone, nodes at 0.3 and 0.8
    // would give 0 to 0.8.
    bool any = false;
    for (const auto& envelope : m_envelopes) {
        for (const EnvelopeNode& node : envelope->nodes) {
            smallest = any ? std::min(smallest, node.x) : node.x;
            largest = any ? std::max(largest, node.x) : node.x;
            any = true;
        }
    }
    // Every paint divides by the width of the range.
    if (any && largest > smallest) {
        m_viewStartX = smallest;
        m_viewEndX = largest;
    }
    Repaint();
}

void EnvelopeControl::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    Repaint();
    LiceControl::SetEnabled(enabled);
}

double EnvelopeControl::GetFloatProperty(int which) const
{
    const auto active = GetEnvelope(-1);
    if (!active)
        return 0.0;
    const bool isY = which >= kFirstNodeY;
    const int index = isY ? which - kFirstNodeY : which;
    if (index < 0 || index > kLastNodeIndex || index >= static_cast<int>(active->nodes.size()))
        return 0.0;
    return isY ? active->nodes[index].y : active->nodes[index].x;
}

void EnvelopeControl::SetFloatProperty(int which, double value)
{
    const auto active = GetEnvelope(-1);
    if (!active)
        return;
    const bool isY = which >= kFirstNodeY;
    const int index = isY ? which - kFirstNodeY : which;
    if (index >= 0 && index <= kLastNodeIndex && index < static_cast<int>(active->nodes.size()))
        (isY ? active->nodes[index].y : active->nodes[index].x) = value;
    Repaint();
}

int EnvelopeControl::GetIntProperty(int which) const
{
    switch (which) {
    case kEnvelopeCountProperty: return static_cast<int>(m_envelopes.size());
    case kActiveIndexProperty: return m_activeIndex;
    case kNotifyWhileDraggingProperty: return notifyWhileDragging ? 1 : 0;
    default: break;
    }
    if (InRange(which, kFirstNodeCount)) {
        // The range check keeps the difference at 0 or above, so it cannot turn into the -1 that
        // means the active envelope.
        const auto envelope = GetEnvelope(which - kFirstNodeCount);
        return envelope ? static_cast<int>(envelope->nodes.size()) : 0;
    }
    if (InRange(which, kFirstColour)) {
        const auto envelope = GetEnvelope(which - kFirstColour);
        return envelope ? static_cast<int>(envelope->colour) : 0;
    }
    return 0;
}

void EnvelopeControl::SetIntProperty(int which, int value)
{
    if (which == kNotifyWhileDraggingProperty) {
        notifyWhileDragging = value != 0;
        return;
    }
    if (which == kActiveIndexProperty && value >= 0 && value < static_cast<int>(m_envelopes.size()))
        m_activeIndex = value;
    if (InRange(which, kFirstColour)) {
        if (const auto envelope = GetEnvelope(which - kFirstColour))
            envelope->colour = gfx::FromNative(static_cast<std::uint32_t>(value));
    }
    Repaint();
}

void EnvelopeControl::SetStringProperty(int which, std::string_view text)
{
    if (which == 0 && !m_envelopes.empty())
        m_envelopes.front()->name = std::string{text};
    Repaint();
}

void EnvelopeControl::ExecuteCommand(std::string_view commands)
{
    const auto active = GetEnvelope(-1);
    if (!active)
        return;
    bool added = false;
    LineTokens tokens;
    // One command a line, run in order on the active envelope: "CLEAR", "ADDPT 0 1", "ADDPT 0.5 0"
    // leaves two nodes. A line with another word or number of tokens is skipped.
    for (const std::string& line : SplitText(commands, '\n')) {
        tokens.Parse(line);
        if (tokens.Count() == 1 && tokens[0] == "CLEAR") {
            active->nodes.clear();
        } else if (tokens.Count() == 3 && tokens[0] == "ADDPT") {
            active->nodes.push_back({.x = tokens.Double(1), .y = tokens.Double(2)});
            added = true;
        } else if (tokens.Count() == 3 && tokens[0] == "DELINTIMERANGE") {
            const double from = tokens.Double(1);
            const double to = tokens.Double(2);
            // The start is included and the end is not, so adjoining ranges never claim the same
            // node. The test looks at each node, so it works on the still unsorted additions.
            std::erase_if(active->nodes,
                          [&](const EnvelopeNode& node) { return node.x >= from && node.x < to; });
        }
    }
    // Sorted once after the last line instead of after each point; evaluation and dragging rely on
    // ascending x.
    if (added)
        active->SortNodes();
    Repaint();
}

gfx::Point EnvelopeControl::ToPixels(const EnvelopeNode& node) const
{
    const double width = GetWidth();
    const double height = GetHeight();
    // Pixels count downwards, so y is flipped: in a view from 0 to 1 and 200 pixels high, 0.75
    // lands on pixel 50. Neither range of the view may be empty.
    return {(node.x - m_viewStartX) * width / (m_viewEndX - m_viewStartX),
            height - (node.y - m_viewMinY) * height / (m_viewMaxY - m_viewMinY)};
}

gfx::Point EnvelopeControl::ToCurve(int x, int y) const
{
    const double width = GetWidth();
    const double height = GetHeight();
    // The inverse of `ToPixels`: at the same height, pixel 50 gives 0.75 again. The control needs
    // a width and height above zero.
    return {x * (m_viewEndX - m_viewStartX) / width + m_viewStartX,
            (height - y) * (m_viewMaxY - m_viewMinY) / height + m_viewMinY};
}

EnvelopeNode* EnvelopeControl::NodeAt(NodeRef ref) const
{
    const auto envelope = GetEnvelope(ref.envelope);
    // `GetEnvelope` would take an envelope index of -1 for the active one, so `IsSet` has to be
    // asked as well. The pointer returned is good only until nodes are added, removed or sorted.
    if (!ref.IsSet() || !envelope || ref.node >= static_cast<int>(envelope->nodes.size()))
        return nullptr;
    return &envelope->nodes[ref.node];
}

NodeRef EnvelopeControl::FindNodeAt(int x, int y) const
{
    // Runs backwards because later envelopes are painted over earlier ones, so the topmost node
    // wins.
    for (int e = static_cast<int>(m_envelopes.size()) - 1; e >= 0; --e) {
        const auto& nodes = m_envelopes[e]->nodes;
        for (int n = 0; n < static_cast<int>(nodes.size()); ++n) {
            const gfx::Point at = ToPixels(nodes[n]);
            // A node at pixel 100 is hit from 94 to 105.
            const int left = TruncToInt(at.x - kNodeHitSize / 2.0);
            const int top = TruncToInt(at.y - kNodeHitSize / 2.0);
            if (x >= left && x < left + kNodeHitSize && y >= top && y < top + kNodeHitSize)
                return {e, n};
        }
    }
    return {};
}

NodeRef EnvelopeControl::FindSegmentAt(int x) const
{
    for (int e = static_cast<int>(m_envelopes.size()) - 1; e >= 0; --e) {
        const auto& nodes = m_envelopes[e]->nodes;
        for (int n = 0; n + 1 < static_cast<int>(nodes.size()); ++n) {
            // Only x counts, so the pointer may be far above or below the line. The margin leaves
            // the surroundings of both end nodes to `FindNodeAt`: between nodes at 100 and 200 the
            // segment reaches from 106 to 193, and one of 12 pixels or less is never hit.
            if (x >= ToPixels(nodes[n]).x + kSegmentMargin &&
                x < ToPixels(nodes[n + 1]).x - kSegmentMargin)
                return {e, n};
        }
    }
    return {};
}

void EnvelopeControl::Paint(gfx::Bitmap& bitmap)
{
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    bitmap.GetCanvas().Clear(kBackground);
    if (m_envelopes.empty()) {
        DrawTextInRect(bitmap, m_font, "No envelope", kTextMargin, kTextMargin, width, height, 0);
        return;
    }
    // Painted before the texts and curves so that it lies beneath them. The view is a fraction of
    // the source: for a length of 8, a view from 0.25 to 0.5 shows 2 to 4.
    if (m_waveform && m_waveform->GetSource()) {
        const double length = m_waveform->GetSource()->GetLength();
        m_waveform->Paint(bitmap, length * m_viewStartX, length * m_viewEndX, width, height);
    }
    // The name moves down to 30 when a status text takes the first line.
    int lineTop = kTextMargin;
    if (!statusText.empty()) {
        DrawTextInRect(bitmap, m_font, statusText, kTextMargin, kTextMargin, width, kTextLineHeight,
                       0);
        lineTop = kTextMargin + kTextLineHeight;
    }
    if (const auto active = GetEnvelope(-1))
        DrawTextInRect(bitmap, m_font, active->name, kTextMargin, lineTop, width, kTextLineHeight,
                       0);

    gfx::Canvas canvas = bitmap.GetCanvas();
    for (int e = 0; e < static_cast<int>(m_envelopes.size()); ++e)
        PaintEnvelope(canvas, e);
    // Comes last, so that the half-transparent black dims all that was drawn.
    if (!m_enabled)
        canvas.FillRect({0, 0, width, height}, {.color = kBackground, .opacity = 0.5});
}

void EnvelopeControl::PaintEnvelope(gfx::Canvas& canvas, int index) const
{
    const breakpoint_envelope& envelope = *m_envelopes[index];
    const gfx::Paint line{.color = index == m_activeIndex ? kActiveLine : kOtherLine};
    const gfx::Paint square{.color = envelope.colour, .antialias = false};
    const auto& nodes = envelope.nodes;
    for (int n = 0; n < static_cast<int>(nodes.size()); ++n) {
        const gfx::Point at = ToPixels(nodes[n]);
        const gfx::Rect box{static_cast<int>(at.x) - kNodeSquare / 2,
                            static_cast<int>(at.y) - kNodeSquare / 2, kNodeSquare, kNodeSquare};
        if (m_hoverNode == NodeRef{index, n})
            canvas.FillRect(box, square);
        else
            canvas.DrawRect(box, square);

        if (n + 1 < static_cast<int>(nodes.size())) {
            const gfx::Point to = ToPixels(nodes[n + 1]);
            const double dx = to.x - at.x;
            const double dy = to.y - at.y;
            // x advances evenly and only y is bent, the same shaping that
            // `GetInterpolatedNodeValue` applies, so the drawing agrees with the values.
            const auto shaped = [&](int piece) {
                const double t = static_cast<double>(piece) / kSegmentPieces;
                return gfx::Point{at.x + dx * t,
                                  at.y + dy * ApplyTensionShape(t, nodes[n].shape, nodes[n].p1)};
            };
            for (int piece = 0; piece < kSegmentPieces; ++piece)
                canvas.DrawLine(shaped(piece), shaped(piece + 1), line);
        }
        // The curve holds its first and last value outside the nodes, which the level lines to
        // both edges show.
        if (n == 0 && nodes[n].x >= 0.0)
            canvas.DrawLine({0, at.y}, at, line);
        if (n + 1 == static_cast<int>(nodes.size()) && nodes[n].x < 1.0)
            canvas.DrawLine(at, {static_cast<double>(canvas.Width()), at.y}, line);
    }
}

void EnvelopeControl::MousePressed(const MouseEvent& event)
{
    if (m_envelopes.empty() || event.button == MouseButton::Right)
        return;
    m_pressX = event.x;
    m_pressY = event.y;
    m_changedInDrag = false;
    m_mouseDown = true;

    // Looked up on each press, with or without Alt, because `MouseMoved` reads it during the drag.
    m_hoverSegment = FindSegmentAt(event.x);
    // With Alt, a segment is bent and a node is removed. The segment is tried first, so the
    // removal below is reached only where no segment covers this x.
    if (const EnvelopeNode* left = NodeAt(m_hoverSegment); left && event.modifiers.alt) {
        m_savedTension = left->p1;
        // A node found by an earlier hover would follow the pointer once Alt is let go.
        m_hoverNode = {};
        return;
    }
    m_hoverNode = FindNodeAt(event.x, event.y);
    if (!m_hoverNode.IsSet()) {
        const auto active = GetEnvelope(-1);
        if (!active)
            return;
        const gfx::Point at = ToCurve(event.x, event.y);
        // Curved with the default tension of 0.5, which is still a straight line but can be bent
        // later with Alt.
        active->nodes.push_back({.x = at.x, .y = at.y, .shape = kShapeCurved});
        active->SortNodes();
        Notify(GenericNotifications::NodeAdded);
        // Sorting may have moved the new node and the callback may have changed the list, so it is
        // found again by its place. The drag that follows then moves it.
        m_hoverNode = FindNodeAt(event.x, event.y);
        Repaint();
    } else if (event.modifiers.alt) {
        auto& nodes = m_envelopes[m_hoverNode.envelope]->nodes;
        nodes.erase(nodes.begin() + m_hoverNode.node);
        // Cleared before the callback runs, since the index now names the next node or none.
        m_hoverNode = {};
        Notify(GenericNotifications::NodeRemoved);
        Repaint();
    }
}

void EnvelopeControl::MouseMoved(const MouseEvent& event)
{
    if (m_envelopes.empty())
        return;
    if (!m_mouseDown) {
        m_hoverSegment = FindSegmentAt(event.x);
        if (m_hoverSegment.IsSet())
            return;
        const NodeRef previous = std::exchange(m_hoverNode, FindNodeAt(event.x, event.y));
        // Repaints only when another node lights up, not on each move of the mouse.
        if (m_hoverNode != previous)
            Repaint();
        return;
    }
    // A command may have removed nodes since the press, so the saved indices are checked anew.
    EnvelopeNode* left = NodeAt(m_hoverSegment);
    const auto segmentEnvelope = GetEnvelope(m_hoverSegment.envelope);
    // A segment needs its right node too, which may be gone even though the left one is still
    // there. A non-null `left` also means that `segmentEnvelope` is not null.
    if (event.modifiers.alt && left &&
        m_hoverSegment.node + 1 < static_cast<int>(segmentEnvelope->nodes.size())) {
        // Measured from the press and not from the last move, so rounding does not add up. From
        // 0.5, 40 pixels to the left give 0.7.
        left->p1 = std::clamp(m_savedTension + (m_pressX - event.x) * kTensionPerPixel, 0.0, 1.0);
        m_changedInDrag = true;
        if (notifyWhileDragging)
            Notify(GenericNotifications::NodeMoved);
        Repaint();
    } else if (NodeAt(m_hoverNode)) {
        DragNode(event);
    }
}

void EnvelopeControl::DragNode(const MouseEvent& event)
{
    // The caller has just checked `m_hoverNode` with `NodeAt`, so both indices are valid here.
    auto& nodes = m_envelopes[m_hoverNode.envelope]->nodes;
    const int index = m_hoverNode.node;
    // Staying between its neighbours keeps the nodes sorted and the index valid for the whole
    // drag. An end node is held by the edge of the view instead.
    const double leftBound = index > 0 ? nodes[index - 1].x : m_viewStartX;
    const double rightBound =
        index + 1 < static_cast<int>(nodes.size()) ? nodes[index + 1].x : m_viewEndX;
    const gfx::Point at = ToCurve(event.x, event.y);
    // Between neighbours at 0.2 and 0.6 the node stops at 0.201 and 0.599. When they are closer
    // than two gaps, the left bound wins; std::clamp would not do, as it requires the lower bound
    // not to exceed the upper.
    nodes[index].x =
        std::max(std::min(at.x, rightBound - kNeighbourGap), leftBound + kNeighbourGap);
    nodes[index].y = std::clamp(at.y, 0.0, 1.0);
    m_changedInDrag = true;
    if (notifyWhileDragging)
        Notify(GenericNotifications::NodeMoved);
    Repaint();
}

void EnvelopeControl::MouseReleased(const MouseEvent&)
{
    if (m_envelopes.empty())
        return;
    m_hoverNode = {};
    m_mouseDown = false;
    // A click that moved nothing reports no end of a change. The flag is reset before the callback
    // runs.
    if (std::exchange(m_changedInDrag, false))
        Notify(GenericNotifications::ChangeEnded);
}

EnvelopeGeneratorEnvelopeControl::EnvelopeGeneratorEnvelopeControl(DialogWindow& parent)
    : EnvelopeControl{parent}
{
    auto curve = std::make_shared<breakpoint_envelope>("LFO", 0xFF00FF00);
    // Ends at 0.99 because the repetitions lie 1 apart: each falls from 1 to 0 and has 0.01 left
    // to jump back before the next begins.
    curve->nodes = {{.x = 0.0, .y = 1.0}, {.x = 0.99, .y = 0.0}};
    AddEnvelope(curve);
    // The callback shares ownership of the curve, so the reference it passes on stays valid.
    onNotification = [curve](GenericNotifications notification) {
        GenerateEnvelopePoints(*curve, notification);
    };
}

void GenerateEnvelopePoints(const breakpoint_envelope& curve, GenericNotifications notification)
{
    constexpr int kRepetitions = 10;
    TrackEnvelope* envelope = reaper::GetSelectedEnvelope(nullptr);
    if (!envelope)
        return;
    // Clears the whole stretch that is filled again below, so repeated calls do not pile up
    // points.
    reaper::DeleteEnvelopePointRange(envelope, 0.0, kRepetitions);
    const bool noSort = false;
    for (int repetition = 0; repetition < kRepetitions; ++repetition) {
        // A node at 0.25 becomes points at 0.25, 1.25 and so on up to 9.25. Only x and y are
        // carried over; the points are inserted as straight ones whatever the node's shape.
        for (const EnvelopeNode& node : curve.nodes)
            reaper::InsertEnvelopePoint(envelope, node.x + repetition, node.y, kShapeStraight, 0.0,
                                        false, &noSort);
    }
    reaper::Envelope_SortPoints(envelope);
    // Moves during a drag make no undo step of their own; the `ChangeEnded` at its release makes
    // one for the whole drag.
    if (notification != GenericNotifications::NodeMoved)
        reaper::Undo_OnStateChangeEx("Generate envelope points", 1, -1);
    reaper::UpdateArrange();
}

} // namespace orvik
