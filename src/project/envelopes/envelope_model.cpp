/*
 * Loads an envelope into memory and writes the edited copy back. The constructors settle the
 * envelope and its owner, then read the points. The tempo map travels as a state chunk in both
 * directions, while other envelopes are read and written point by point, with a chunk only for the
 * header. Stored handles are checked again on use, because the host may have deleted their objects
 * since.
 */
#include "project/envelopes/envelope_model.h"

#include "core/host/config_variables.h"
#include "platform/reaper/edit_scopes.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/properties.h"
#include "project/envelopes/envelope_lane.h"
#include "project/envelopes/envelope_options.h"
#include "project/envelopes/envelope_state.h"

namespace orvik {

EnvelopeModel::EnvelopeModel(TrackEnvelope* envelope, TimeOrigin origin) : m_envelope{envelope}
{
    const auto [take, kind] = FindTakeOfEnvelope(envelope);
    m_take = take;
    m_takeKind = kind;
    if (!take) {
        m_track = FindEnvelopeOwnerTrack(envelope);
        m_isTempoMap = m_track && envelope == GetTempoMapEnvelope();
    }
    // Must come last: loading depends on the take and on whether this is the tempo map.
    LoadPoints(origin);
}

// `m_takeKind` reads `m_envelope`, so that member has to stay declared before it. A take without
// such an envelope gives an empty model of unknown kind.
EnvelopeModel::EnvelopeModel(MediaItem_Take* take, EnvelopeType kind, TimeOrigin origin)
    : m_envelope{FindTakeEnvelope(take, kind)},
      m_take{take},
      m_takeKind{m_envelope ? kind : EnvelopeType::Unknown}
{
    LoadPoints(origin);
}

EnvelopeModel::EnvelopeModel(MediaTrack* track, int index, TimeOrigin origin)
    : EnvelopeModel{IsValid(track) ? reaper::GetTrackEnvelope(track, index) : nullptr, origin}
{
    // Kept even when the index names no envelope, so that `GetTrack` still answers.
    m_track = track;
}

bool EnvelopeModel::operator==(const EnvelopeModel& other) const
{
    // The active flag comes last because it may have to read the header from the host.
    return m_isTempoMap == other.m_isTempoMap && !PointListsDiffer(m_points, other.m_points) &&
           !IndexListsDiffer(m_loadedSelection, other.m_loadedSelection) &&
           Header().act[0] == other.Header().act[0];
}

void EnvelopeModel::LoadPoints(TimeOrigin origin)
{
    // Stays 0 for times that count from the item.
    if (origin == TimeOrigin::Project && IsTakeEnvelope())
        m_itemPosition = GetNumber(reaper::GetMediaItemTake_Item(m_take), "D_POSITION");
    if (!GetEnvelope())
        return;

    // Asked of the host directly, so that `IsFaderScaled` works before the header is parsed.
    m_header.volType =
        reaper::GetEnvelopeScalingMode(m_envelope) == kFaderScaled ? kFaderScaled : kUnscaled;
    if (m_isTempoMap) {
        // Only the chunk has the time signatures and metronome patterns of tempo points.
        EnvelopeBlock block = SplitEnvelopeBlock(ReadEnvelopeState(m_envelope));
        m_rawHeader = std::move(block.rawHeader);
        m_points = std::move(block.points);
    } else {
        const HostPoints host{m_envelope, 0.0};
        const int count = host.Count();
        m_points.reserve(count);
        // An unreadable point becomes a default one instead of being left out, which keeps the
        // indices equal to the host's.
        for (int index = 0; index < count; ++index)
            m_points.push_back(host.Read(index).value_or(EnvelopePointRecord{}));
    }
    m_loadedSelection = FindSelectedPoints(m_points);
}

bool EnvelopeModel::Commit(CommitMode mode)
{
    const bool force = mode == CommitMode::Force;
    // `Force` passes over both the lock and the lack of edits, but not over a missing envelope.
    if ((!force && (!m_changed || IsLocked())) || !GetEnvelope())
        return false;

    // With these options on, the host would edit along with us.
    constexpr int kAttachAutomationItems = 0xC;
    const ScopedConfigBits segmentMode{"envclicksegmode", kSegmentModeEditBit, false};
    const ScopedConfigBits pooling{"pooledenvs", kAttachAutomationItems, false};

    if (!(m_isTempoMap ? CommitTempoMap() : CommitPoints(force || m_headerChanged)))
        return false;
    reaper::UpdateArrange();
    // Reached only after a successful write, so a failed one can be tried again.
    m_changed = false;
    m_valuesChanged = false;
    return true;
}

// Replaces the whole map in one chunk, with the metadata of each point, since writing without it
// would lose time signatures and metronome patterns.
bool EnvelopeModel::CommitTempoMap()
{
    std::string chunk = WriteHeader();
    if (chunk.empty())
        return false;
    for (const EnvelopePointRecord& point : m_points)
        AppendPointLine(point, chunk, PointLineForm::WithMetadata);
    WriteEnvelopeState(m_envelope, chunk + '>');
    RefreshTempoMap();
    return true;
}

// The header goes first, because its chunk carries at most one point; the full list is then
// written over what the host holds.
bool EnvelopeModel::CommitPoints(bool withHeader)
{
    const RefreshHold hold;
    if (withHeader) {
        std::string chunk = WriteHeader();
        if (chunk.empty())
            return false;
        // The host gives an envelope without points one of its own, so the first goes along. A
        // chunk holds amplitudes even when the envelope is fader-scaled.
        if (!m_points.empty()) {
            // A copy, as only the chunk needs the host's time and the model's point must keep its
            // own.
            EnvelopePointRecord first = m_points.front();
            first.time = HostPoints{m_envelope, 0.0}.ToHostTime(first.time);
            AppendPointLine(first, chunk, PointLineForm::Short);
        }
        WriteEnvelopeState(m_envelope, chunk + '>');
    }

    // Not before now: the header may have changed how the host scales values.
    const HostPoints host{m_envelope, 0.0};
    // Surplus points go first, then the rest are overwritten and missing ones appended. With 2
    // points in the host and 3 in the model, two are replaced and one is added.
    host.DropSurplus(CountPoints());
    const int kept = host.Count();
    for (int index = 0; index < CountPoints(); ++index) {
        if (index < kept)
            host.Replace(index, m_points[index]);
        else
            host.Append(m_points[index]);
    }
    // Replacing and appending follow the model's order, which need not be that of the times.
    reaper::Envelope_SortPoints(m_envelope);
    return true;
}

bool EnvelopeModel::RemoveFromTrack()
{
    return RemoveEnvelopeFromTrack(m_envelope);
}

bool EnvelopeModel::IsLocked() const
{
    if (!IsSelectionLockOn())
        return false;
    if (IsTakeEnvelope())
        return IsSelectionLockedFor(kLockTakeEnvelopes);
    // A hidden tempo map is edited through its markers, so their lock applies; a visible one
    // counts as a track envelope.
    return IsSelectionLockedFor(m_isTempoMap && !IsVisible() ? kLockTempoMarkers
                                                             : kLockTrackEnvelopes);
}

TrackEnvelope* EnvelopeModel::GetEnvelope() const
{
    return IsValid(m_envelope) ? m_envelope : nullptr;
}

// A take is asked for its track each time, so an item that moved to another track gives the new
// one.
MediaTrack* EnvelopeModel::GetTrack() const
{
    if (MediaItem_Take* take = GetTake())
        return reaper::GetMediaItemTake_Track(take);
    return IsValid(m_track) ? m_track : nullptr;
}

MediaItem_Take* EnvelopeModel::GetTake() const
{
    return IsValid(m_take) ? m_take : nullptr;
}

std::optional<int> EnvelopeModel::GetSendIndex() const
{
    if (IsTakeEnvelope())
        return std::nullopt;
    return FindEnvelopeSendIndex(GetEnvelope(), GetType(), GetTrack());
}

// The envelope's own lookup is skipped for takes, whose effects are not covered here.
std::optional<FxParameter> EnvelopeModel::ResolveFxParamIndex() const
{
    return IsTakeEnvelope() ? std::nullopt : FindEnvelopeFxParameter(m_envelope);
}

std::optional<int> EnvelopeModel::GetFxParamIndex() const
{
    const std::optional<FxParameter> parameter = ResolveFxParamIndex();
    return parameter ? std::optional{parameter->index} : std::nullopt;
}

bool EnvelopeModel::IsInOwnLane() const
{
    return IsEnvelopeInOwnLane(m_envelope);
}

} // namespace orvik
