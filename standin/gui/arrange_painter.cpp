/*
 * Paints the arrange view from back to front: lane backgrounds, the beat grid over them, then
 * items, envelopes and razor areas, and the cursors last. PaintArrange builds a painter for a
 * single pass, so what the painter copies from the layout holds for that pass only. The layout
 * gives bounds in screen coordinates, which are shifted to the canvas before use, while its
 * conversions between time and x already work from the view's left edge.
 */
#include "gui/arrange_painter.h"

#include "gui/palette.h"
#include "gui/time_lines.h"
#include "model/host.h"
#include "model/layout/lanes.h"
#include "model/project/tokens.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

constexpr int kPointRadius = 2;
constexpr int kNoteHeight = 3;
constexpr int kTextInset = 3;

class ArrangePainter {
public:
    ArrangePainter(Host& host, Canvas& canvas)
        : host_{host}, layout_{host.layout}, canvas_{canvas}, origin_{layout_.ClientBounds()}
    {}

    void Paint()
    {
        const Rect area = canvas_.Area();
        const std::span<const TrackRow> rows = layout_.RowsBetween(0, area.height);
        canvas_.Fill(area, palette::kArrange);
        // The rows are walked twice. Painting lanes and contents in one loop would put the grid
        // either under the lanes or over the items.
        for (const TrackRow& row : rows)
            PaintLanes(row);
        for (const BeatLine& line : VisibleBeatLines(host_, area.width))
            canvas_.Fill({line.x, 0, 1, area.height},
                         line.beginsMeasure ? palette::kMeasureLine : palette::kBeatLine);
        for (const TrackRow& row : rows) {
            if (row.height > 0)
                PaintContents(*row.track);
        }
        PaintCursors(host_, canvas_);
    }

private:
    // With the origin at (100, 50), a screen rectangle at (130, 90) lands at (30, 40) with its
    // size unchanged.
    [[nodiscard]] Rect ToClient(Rect screen) const
    {
        return {screen.x - origin_.x, screen.y - origin_.y, screen.width, screen.height};
    }

    /// Cut to just outside the view, so that a cut edge does not show.
    [[nodiscard]] Rect InView(Rect rect) const
    {
        // On a canvas 800 wide, a rectangle from -500 to 2000 becomes one from -1 to 801, whose
        // side edges fall on the columns -1 and 800, just out of sight. A rectangle far off either
        // side gets a negative width, by which PaintItem and PaintRazorArea know to skip it.
        const int left = std::max(rect.x, -1);
        return {left, rect.y, std::min(rect.Right(), canvas_.Area().width + 1) - left, rect.height};
    }

    void PaintLanes(const TrackRow& row)
    {
        const Rect own = ToClient(layout_.BoundsOf(*row.track));
        // The whole row gets the envelope colour first. The track's own bounds then cover their
        // part, and what is left showing is the space of the envelope lanes.
        canvas_.Fill({0, own.y, own.width, row.height}, palette::kEnvelopeLane);
        canvas_.Fill(own, row.track->selected ? palette::kSelectedTrackLane : palette::kTrackLane);
        canvas_.Fill({0, own.y + row.height - 1, own.width, 1}, palette::kDivider);
    }

    void PaintContents(const Track& track)
    {
        for (const auto& item : track.items)
            PaintItem(*item);
        // These envelopes run on project time, hence a start of 0 and a rate of 1.
        for (const EnvelopeLane& lane : EnvelopeLanes(host_, track))
            PaintEnvelope(*lane.envelope, 0.0, 1.0);
        for (const RazorArea& area : track.razorAreas) {
            if (area.envelope.empty())
                PaintRazorArea(track, area);
        }
    }

    void PaintItem(const Item& item)
    {
        const Rect body = InView(ToClient(layout_.BoundsOf(item)));
        if (body.width <= 0)
            return;
        canvas_.Fill(body, palette::CustomOr(item.color,
                                             palette::CustomOr(item.track->color, palette::kItem)));
        canvas_.Frame(body, item.selected ? palette::kSelection : palette::kDivider);

        const Take* take = item.ActiveTake();
        if (!take)
            return;
        PaintLabel(body, LabelHeightAbove(host_, item), take->name);
        if (const MidiSequence* midi = take->Midi())
            PaintNotes(*take, *midi, body);
        else
            canvas_.Fill({body.x + 1, body.Center().y, body.width - 2, 1}, palette::kDarkText);
        // A take's envelope counts from the item's start and runs at the take's rate, unlike the
        // track envelopes above.
        for (const Envelope* envelope : take->PresentEnvelopes())
            PaintEnvelope(*envelope, item.position, take->playrate);
    }

    void PaintLabel(Rect body, int heightAbove, std::string_view name)
    {
        // With nothing above the item, the line starts at the top of its body and takes the dark
        // colour. Otherwise it is lifted by that height and lies on the lane.
        const Rect line{body.x + kTextInset, body.y - heightAbove, body.width - kTextInset,
                        host_.theme.LabelHeight()};
        canvas_.Text(line, name, heightAbove > 0 ? palette::kText : palette::kDarkText);
    }

    void PaintNotes(const Take& take, const MidiSequence& midi, Rect body)
    {
        // Without notes there is no lowest or highest one to dereference below.
        if (midi.notes.empty())
            return;
        const auto [lowest, highest] =
            std::ranges::minmax_element(midi.notes, {}, &MidiNote::pitch);
        // Two more than the distance leaves a free step above and below the notes. For pitches 60
        // to 64 it is 6, so in a body 63 high the top note starts 10 pixels down and the bottom
        // one 50. A single pitch gives 2 and sits in the middle.
        const int pitches = highest->pitch - lowest->pitch + 2;
        for (const MidiNote& note : midi.notes) {
            // The extra pixel keeps notes off the left frame and parts those that touch: notes at
            // 10 to 20 and 20 to 30 leave column 20 free. A note one pixel long is not drawn.
            const int left = std::max(layout_.XOf(take.TicksToTime(note.start)), body.x) + 1;
            const int right = std::min(layout_.XOf(take.TicksToTime(note.end)), body.Right() - 1);
            const int y =
                body.y + (body.height - kNoteHeight) * (highest->pitch - note.pitch + 1) / pitches;
            if (right > left)
                canvas_.Fill({left, y, right - left, kNoteHeight}, palette::kDarkText);
        }
    }

    /// The envelope's own time is (project time - `start`) x `rate`.
    void PaintEnvelope(const Envelope& envelope, double start, double rate)
    {
        const Rect lane = InView(ToClient(layout_.BoundsOf(envelope)));
        if (lane.height <= 0)
            return;
        const double bottom = envelope.ToScaled(envelope.Range().minimum);
        const double range = envelope.ToScaled(envelope.Range().maximum) - bottom;
        const auto yOf = [&](double scaled) {
            // Values beyond the range stay on the lane's edge, and an empty range puts the curve
            // at the bottom instead of dividing by zero. In a lane from 100 to 150, a share of 0.5
            // gives y 125.
            const double share = range > 0 ? std::clamp((scaled - bottom) / range, 0.0, 1.0) : 0.0;
            return lane.Bottom() - ToInteger(std::round(share * lane.height));
        };

        std::vector<POINT> curve;
        // One sample per pixel column lets the line follow the shape between points. For an item
        // at 10 s with rate 2, the column at 12 s reads envelope time 4.
        for (int x = lane.x; x <= lane.Right(); ++x)
            curve.push_back({x, yOf(envelope.ScaledValueAt((layout_.TimeAt(x) - start) * rate))});
        canvas_.Curve(curve, palette::kEnvelope);

        for (const EnvelopePoint& point : envelope.points) {
            // The reverse of the curve's conversion: envelope time 4 at rate 2 comes back to 12 s
            // for an item at 10 s.
            const Point at{layout_.XOf(start + point.time / rate),
                           yOf(envelope.ToScaled(point.value))};
            if (at.x >= lane.x && at.x <= lane.Right())
                PaintPoint(at, point.selected);
        }
    }

    void PaintPoint(Point at, bool selected)
    {
        constexpr int kSize = 2 * kPointRadius + 1;
        canvas_.Fill({at.x - kPointRadius, at.y - kPointRadius, kSize, kSize},
                     selected ? palette::kSelection : palette::kEnvelope);
    }

    void PaintRazorArea(const Track& track, const RazorArea& area)
    {
        const Rect lane = ToClient(layout_.BoundsOf(track));
        const int left = layout_.XOf(area.start);
        // The area's top and bottom are shares of the track's lane: 0.25 to 0.75 of a lane 80 high
        // gives an outline 20 pixels down and 40 high.
        const Rect outline =
            InView({left, lane.y + ToInteger(area.top * lane.height), layout_.XOf(area.end) - left,
                    ToInteger((area.bottom - area.top) * lane.height)});
        if (outline.width > 0)
            canvas_.Frame(outline, palette::kRazorArea);
    }

    Host& host_;
    Layout& layout_;
    Canvas& canvas_;
    // Read from layout_ in the constructor, so it has to stay declared after it.
    Rect origin_;
};

} // namespace

void PaintArrange(Host& host, Canvas& canvas)
{
    ArrangePainter{host, canvas}.Paint();
}

} // namespace standin
