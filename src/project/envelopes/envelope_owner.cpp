/*
 * Works out what an envelope belongs to: a take, a track, an effect parameter or a send. Most
 * lookups first ask GetEnvelopeParentTake, because take and track envelopes need different host
 * calls. Where the host gives no direct answer, the code fetches candidate envelopes by name and
 * compares their pointers with the one sought. Handles are checked for validity before the parent
 * lookups use them.
 */
#include "project/envelopes/envelope_owner.h"

#include "core/localization.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "platform/reaper/routing.h"

#include <algorithm>
#include <string>

namespace orvik {
namespace {

struct StandardTakeEnvelope {
    EnvelopeType kind;
    const char* name;
};

// The host finds these by their English names under every language pack.
constexpr StandardTakeEnvelope kStandardTakeEnvelopes[] = {
    {EnvelopeType::Volume, "Volume"},
    {EnvelopeType::Pan, "Pan"},
    {EnvelopeType::Mute, "Mute"},
    {EnvelopeType::Pitch, "Pitch"},
};

const char* SendEnvelopeBlockName(EnvelopeType kind)
{
    switch (kind) {
    case EnvelopeType::Volume: return "<VOLENV";
    case EnvelopeType::Pan: return "<PANENV";
    // Mute and every kind not listed above share this name, so the caller has to pass the kind
    // that the send envelope really has.
    default: return "<MUTEENV";
    }
}

// The result counts within the one category. FindEnvelopeSendIndex turns it into an index over
// both.
std::optional<int> FindInCategory(MediaTrack* track, int category, TrackEnvelope* envelope,
                                  EnvelopeType kind)
{
    const char* blockName = SendEnvelopeBlockName(kind);
    const int count = reaper::GetTrackNumSends(track, category);
    for (int index = 0; index < count; ++index) {
        if (GetSendEnvelope(track, category, index, blockName) == envelope)
            return index;
    }
    return std::nullopt;
}

} // namespace

MediaItem_Take* GetEnvelopeParentTake(TrackEnvelope* envelope)
{
    if (!IsValid(envelope))
        return nullptr;
    MediaItem_Take* take = reaper::Envelope_GetParentTake(envelope, nullptr, nullptr);
    // A track envelope has no parent take, so null is a normal answer here and is what tells the
    // two sorts apart.
    return IsValid(take) ? take : nullptr;
}

bool IsTakeEnvelope(TrackEnvelope* envelope)
{
    return GetEnvelopeParentTake(envelope) != nullptr;
}

// Gives null for a take envelope, whereas FindEnvelopeOwnerTrack gives the track that the take
// lies on. Choose between them by whether take envelopes should count.
MediaTrack* FindEnvelopeParentTrack(TrackEnvelope* envelope)
{
    return IsTakeEnvelope(envelope) ? nullptr : FindEnvelopeOwnerTrack(envelope);
}

MediaTrack* FindEnvelopeOwnerTrack(TrackEnvelope* envelope)
{
    if (MediaItem_Take* take = GetEnvelopeParentTake(envelope))
        return reaper::GetMediaItemTake_Track(take);
    return IsValid(envelope) ? reaper::Envelope_GetParentTrack(envelope, nullptr, nullptr)
                             : nullptr;
}

std::optional<int> GetTrackEnvelopeIndex(TrackEnvelope* envelope, MediaTrack* track)
{
    // A track passed in spares the lookup of the parent. The index is the envelope's position
    // among that track's envelopes.
    const auto envelopes = EnvelopesOf(track ? track : FindEnvelopeParentTrack(envelope));
    const auto found = std::ranges::find(envelopes, envelope);
    if (found == envelopes.end())
        return std::nullopt;
    return static_cast<int>(found - envelopes.begin());
}

TakeOfEnvelope FindTakeOfEnvelope(TrackEnvelope* envelope)
{
    MediaItem_Take* take = GetEnvelopeParentTake(envelope);
    if (!take)
        return {};
    for (const auto& [kind, name] : kStandardTakeEnvelopes) {
        if (reaper::GetTakeEnvelopeByName(take, name) == envelope)
            return {take, kind};
    }
    // A take envelope that matches none of the four standard names is taken to belong to an effect
    // parameter.
    return {take, EnvelopeType::FxParam};
}

// Gives null for a kind without an entry in the table, such as FxParam, and for a take that is not
// valid.
TrackEnvelope* FindTakeEnvelope(MediaItem_Take* take, EnvelopeType kind)
{
    for (const StandardTakeEnvelope& standard : kStandardTakeEnvelopes) {
        if (standard.kind == kind && IsValid(take))
            return reaper::GetTakeEnvelopeByName(take, standard.name);
    }
    return nullptr;
}

std::optional<FxParameter> FindEnvelopeFxParameter(TrackEnvelope* envelope)
{
    // The host leaves both numbers at -1 for an envelope that is not an effect's.
    FxParameter parameter{-1, -1};
    if (IsTakeEnvelope(envelope))
        reaper::Envelope_GetParentTake(envelope, &parameter.fx, &parameter.index);
    else if (IsValid(envelope))
        reaper::Envelope_GetParentTrack(envelope, &parameter.fx, &parameter.index);
    // Both numbers count from 0, so effect 0 with parameter 0 is a proper result and the test has
    // to be against negative values.
    return parameter.fx >= 0 && parameter.index >= 0 ? std::optional{parameter} : std::nullopt;
}

std::optional<int> FindEnvelopeSendIndex(TrackEnvelope* envelope, EnvelopeType kind,
                                         MediaTrack* track)
{
    if (!envelope || !track)
        return std::nullopt;
    // Hardware outputs come first in the combined numbering. With two of them, the send at 1 gets
    // index 3, while the hardware output at 1 keeps index 1.
    if (const std::optional<int> send =
            FindInCategory(track, reaper::kSendCategory, envelope, kind))
        return reaper::GetTrackNumSends(track, reaper::kHardwareOutputCategory) + *send;
    return FindInCategory(track, reaper::kHardwareOutputCategory, envelope, kind);
}

// For an envelope of a send this is the track that the send goes to, and otherwise the envelope's
// parent track. Hardware outputs are not searched, so their envelopes give the parent track too.
// Take envelopes give null.
MediaTrack* FindEnvelopeChunkTrack(TrackEnvelope* envelope)
{
    MediaTrack* track = FindEnvelopeParentTrack(envelope);
    if (!track)
        return nullptr;
    constexpr EnvelopeType kSendKinds[] = {EnvelopeType::Volume, EnvelopeType::Pan,
                                           EnvelopeType::Mute};
    const int sends = reaper::GetTrackNumSends(track, reaper::kSendCategory);
    for (int index = 0; index < sends; ++index) {
        // The caller does not say which kind the envelope is, so all three are tried for each send
        // until one matches.
        for (const EnvelopeType kind : kSendKinds) {
            if (GetSendEnvelope(track, reaper::kSendCategory, index, SendEnvelopeBlockName(kind)) ==
                envelope)
                return static_cast<MediaTrack*>(reaper::GetSetTrackSendInfo(
                    track, reaper::kSendCategory, index, "P_DESTTRACK", nullptr));
        }
    }
    return track;
}

TrackEnvelope* GetTempoMapEnvelope()
{
    // This lookup needs the name in the user's language, unlike the standard take envelopes, which
    // are found by their English names.
    return reaper::GetTrackEnvelopeByName(reaper::GetMasterTrack(nullptr),
                                          LocalizeText("Tempo map", "env"));
}

bool IsTrackInCurrentProject(MediaTrack* track)
{
    // IP_TRACKNUMBER counts from 1 and GetTrack from 0, so track 3 is fetched with index 2. A
    // track of another project fails the comparison, because the current project has a different
    // track, or none, at that index. The master track has the number -1 and does not count either.
    return IsValid(track) &&
           track == reaper::GetTrack(nullptr, GetInt(track, "IP_TRACKNUMBER") - 1);
}

} // namespace orvik
