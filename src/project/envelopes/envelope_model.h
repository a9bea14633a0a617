#pragma once

#include "platform/gfx/canvas.h"
#include "project/envelopes/envelope_chunk.h"
#include "project/envelopes/envelope_drag.h"
#include "project/envelopes/envelope_owner.h"
#include "project/envelopes/host_points.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvik {

/// What the times that a model of a take envelope takes and gives count from.
enum class TimeOrigin { Project, Item };

enum class CommitMode {
    /// Only when something was edited and the project's edit lock allows it.
    IfChanged,
    /// Whatever the lock says, and with the header.
    Force,
};

struct PointChange {
    std::optional<double> time;
    std::optional<double> value;
    std::optional<PointShape> shape;
    std::optional<double> tension;
};

struct PointRules {
    /// Refuses a time outside the item of a take envelope.
    bool clampToItem = false;
    bool snapPitch = false;
};

struct LaneOnScreen {
    /// Where the curve runs. Empty when the envelope is hidden.
    VerticalSpan lane;
    /// False when it is hidden or scrolled out of view.
    bool visible = false;
};

/// The working copy of an envelope of a track or a take, or of the tempo map. Edits stay in memory
/// until `Commit`; only a drag writes to the host at once. The header is read on first use.
///
/// A model may outlive its envelope: it then finds nothing and writes nothing. Interface thread
/// only. What draws or needs the arrange view is in the Windows half of the library.
class EnvelopeModel {
public:
    EnvelopeModel() = default;
    explicit EnvelopeModel(TrackEnvelope* envelope, TimeOrigin origin = TimeOrigin::Project);

    /// Of the take's volume, pan, mute or pitch envelope.
    EnvelopeModel(MediaItem_Take* take, EnvelopeType kind, TimeOrigin origin = TimeOrigin::Project);
    EnvelopeModel(MediaTrack* track, int index, TimeOrigin origin = TimeOrigin::Project);

    /// The same points, selection as loaded, and active flag.
    bool operator==(const EnvelopeModel& other) const;

    /// False when nothing was written; the edits are then kept.
    bool Commit(CommitMode mode = CommitMode::IfChanged);
    bool HasEdits() const { return m_changed; }
    bool RemoveFromTrack();
    bool IsLocked() const;

    // The envelope and its owners. Handles are null once their objects are gone.

    TrackEnvelope* GetEnvelope() const;
    MediaTrack* GetTrack() const;
    MediaItem_Take* GetTake() const;
    EnvelopeType GetTakeKind() const { return m_takeKind; }
    double GetItemPosition() const { return m_itemPosition; }
    bool IsTakeEnvelope() const { return GetTake() != nullptr; }
    bool IsTempoMap() const { return m_isTempoMap; }

    /// The track's hardware outputs are counted first, then its sends.
    std::optional<int> GetSendIndex() const;

    /// For an effect of a track, not of a take.
    std::optional<FxParameter> ResolveFxParamIndex() const;
    std::optional<int> GetFxParamIndex() const;

    // The header. A setter does nothing when the header cannot be read or has that value already.

    /// False when the host gives no chunk.
    bool ParseHeader() const;

    /// What comes before the points in the chunk. Empty when the header names no kind.
    std::string WriteHeader() const;

    EnvelopeType GetType() const { return Header().kind; }
    bool IsActive() const { return Header().act[0] != 0; }
    bool IsVisible() const { return Header().vis[0] != 0; }
    bool IsInLane() const { return Header().vis[1] != 0; }
    int GetLaneHeight() const { return Header().laneHeights[0]; }
    PointShape GetDefaultShape() const { return static_cast<PointShape>(Header().defShape[0]); }
    bool HasAutomationItems() const { return !Header().pooledLines.empty(); }
    bool IsFaderScaled() const { return m_header.volType == kFaderScaled; }

    void SetActive(bool active);
    void SetArmed(bool armed);
    void SetVisible(bool visible);
    void SetLaneHeight(int pixels);

    /// For track envelopes only.
    void SetInLane(bool inLane);

    /// For volume envelopes only.
    void SetFaderScaling(bool faderScaled);

    // Values. The range is the one that the lane shows.

    EnvelopeScale GetScale() const;
    double GetMinValue() const { return GetScale().range.min; }
    double GetMaxValue() const { return GetScale().range.max; }
    double GetCenterValue() const { return GetScale().range.centre; }
    double GetHeaderMinValue() const { return Header().range.min; }
    double GetHeaderMaxValue() const;
    double ValueToNormalized(double value) const { return GetScale().ToNormalized(value); }
    double NormalizedToValue(double position) const { return GetScale().ToValue(position); }
    double SnapPitchValue(double value) const;

    /// Asks the host, unless points were edited or `fromPoints` is set.
    double ValueAt(double time, bool fromPoints = false) const;

    // The model's own points.

    int CountPoints() const { return static_cast<int>(m_points.size()); }
    bool IsValidPointIndex(int index) const;
    std::optional<EnvelopePointRecord> GetPoint(int index) const;
    std::optional<int> FindEarliestPoint() const;
    std::optional<int> GetLastPointAtSameTime(int index) const;

    /// An index beyond the end appends.
    bool InsertPoint(int index, EnvelopePointRecord point, PointRules rules = {});
    bool SetPoint(int index, const PointChange& change, PointRules rules = {});
    bool SetPointSelected(int index, bool selected);
    void UnselectAllPoints();

    /// Points of the same time keep their order.
    void SortPoints();

    // The host's points, as they are now. Before and after mean strictly so.

    std::optional<int> FindPointBefore(double time, double offset) const;
    std::optional<int> FindPointAfter(double time, double offset) const;
    std::optional<int> FindPointNearTime(double time, double tolerance) const;
    std::optional<int> FindNearestPoint(double time) const;
    PointRange GetPointRange(TimeRange range) const;

    // The lane.

    /// Where the host drew it, whatever the header says.
    bool IsInOwnLane() const;
    LaneOnScreen GetLaneScreenRange(bool useCache = false) const;

    // Dragging up and down: in segment mode the segment under the mouse, else the points in the
    // cached razor areas. It needs `TimeOrigin::Project`, and ignores the edit lock.

    bool IsDragActive() const { return m_drag.state != DragState::Idle; }
    bool IsSegmentMode() const { return m_drag.segmentMode; }
    bool IsTakeEnvelopeDrag() const { return m_drag.takeEnvelopeDrag; }
    std::optional<SegmentKind> GetSegmentKind() const { return m_drag.segmentKind; }
    void SetDragState(DragState state) { m_drag.state = state; }
    void SetSegmentMode(bool on) { m_drag.segmentMode = on; }
    void SetTakeEnvelopeDrag(bool on) { m_drag.takeEnvelopeDrag = on; }
    void SetSegmentKind(SegmentKind kind) { m_drag.segmentKind = kind; }
    void ClearSavedAreaValues() { m_drag.savedAreas.clear(); }

    /// Takes the segment under the mouse, or at a time, and saves its values.
    void BeginSegmentDrag();
    void BeginSegmentDrag(double time);
    std::optional<DragSegment> GetDragSegment() const;

    /// The cached razor areas on this envelope; for a take envelope, their parts over its item.
    std::vector<TimeRange> GetRazorRanges() const;

    /// `delta` is the whole offset since the press, in heights of the lane. An area without edge
    /// points only gets those, and moves from the next call on.
    void DragVertically(double delta);
    void ApplyDragDelta(double delta, TimeRange area, std::span<const double> savedValues);

    /// Edge points stand on both sides of an area's start and end, and keep the rest of the
    /// envelope in place while the area moves.
    bool HasAreaEdgePoints(TimeRange area) const;

    /// Commits, and tells whether it did. For a model that was just made.
    bool AddAreaEdgePoints(TimeRange area);

    // Painting over the arrange view, on a canvas that covers its client area.

    void PaintCurve(gfx::Canvas& canvas, TimeRange range, const gfx::Paint& paint) const;

    /// Highlights what a drag of that range would move. True when there are points in it.
    bool PaintDragOverlay(gfx::Canvas& canvas, TimeRange range) const;

private:
    /// A drag belongs to the one model that the mouse holds, so copies leave it out.
    struct OwnDrag : EnvelopeDrag {
        OwnDrag() {}
        OwnDrag(const OwnDrag&) : EnvelopeDrag{} {}
        OwnDrag& operator=(const OwnDrag&) { return *this; }
    };

    void LoadPoints(TimeOrigin origin);
    bool CommitTempoMap();
    bool CommitPoints(bool withHeader);

    const EnvelopeHeader& Header() const;
    bool SetHeaderField(int& field, int value);

    HostPoints GetHostPoints() const { return {m_envelope, m_itemPosition}; }
    bool IsOutsideItem(double time) const;
    std::span<const double> GetSavedAreaValues(TimeRange area);
    PointRange FindOverlayPoints(const HostPoints& points, TimeRange range) const;

    TrackEnvelope* m_envelope = nullptr;
    MediaTrack* m_track = nullptr;
    MediaItem_Take* m_take = nullptr;
    EnvelopeType m_takeKind = EnvelopeType::Unknown;
    bool m_isTempoMap = false;
    double m_itemPosition = 0.0;

    /// Their times count from the start of a take envelope's item.
    std::vector<EnvelopePointRecord> m_points;
    std::vector<int> m_loadedSelection;
    bool m_pointsSorted = true;
    bool m_changed = false;
    bool m_valuesChanged = false;

    /// Of the tempo map, which is written back with it until something parses it.
    std::string m_rawHeader;
    mutable EnvelopeHeader m_header;
    mutable bool m_headerParsed = false;
    bool m_headerChanged = false;

    mutable std::optional<VerticalSpan> m_lane;
    OwnDrag m_drag;
};

} // namespace orvik
