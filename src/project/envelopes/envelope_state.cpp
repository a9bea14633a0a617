#include "project/envelopes/envelope_state.h"

#include "base/text.h"
#include "platform/reaper/handles.h"
#include "project/envelopes/envelope_chunk.h"
#include "project/envelopes/envelope_owner.h"

#include <array>

namespace orvik {
namespace {

std::string ReadState(void* object)
{
    const HostText chunk{reaper::GetSetObjectState(object, "")};
    return std::string{TextOrEmpty(chunk.get())};
}

std::string ReadGuidText(TrackEnvelope* envelope)
{
    std::array<char, 64> guid{};
    reaper::GetSetEnvelopeInfo_String(envelope, "GUID", guid.data(), false);
    return guid.data();
}

} // namespace

std::string ReadEnvelopeState(TrackEnvelope* envelope)
{
    return IsValid(envelope) ? ReadState(envelope) : "";
}

void WriteEnvelopeState(TrackEnvelope* envelope, const std::string& chunk)
{
    reaper::GetSetObjectState(envelope, chunk.c_str());
}

EnvelopeVisFlags GetEnvelopeVisFlags(TrackEnvelope* envelope)
{
    // The host reads when the buffer holds no text, and writes when it does. The buffer has room
    // for the long opening line of an effect parameter.
    std::array<char, 1024> beginning{};
    if (IsValid(envelope))
        reaper::GetSetEnvelopeState(envelope, beginning.data(), static_cast<int>(beginning.size()));
    EnvelopeHeader header;
    ParseEnvelopeHeader(beginning.data(), header);
    return {.visible = header.vis[0] != 0, .inLane = header.vis[1] != 0};
}

std::vector<int> GetSelectedPointIndicesFromChunk(TrackEnvelope* envelope)
{
    return FindSelectedPoints(SplitEnvelopeBlock(ReadEnvelopeState(envelope)).points);
}

bool RemoveEnvelopeFromTrack(TrackEnvelope* envelope)
{
    // Only a track's own envelope: one of a take would need every item of the track written again.
    MediaTrack* track = FindEnvelopeChunkTrack(envelope);
    const std::string guid = track ? ReadGuidText(envelope) : "";
    if (guid.empty())
        return false;
    const std::optional<std::string> chunk = WithoutEnvelopeBlock(ReadState(track), guid);
    if (!chunk)
        return false;
    reaper::GetSetObjectState(track, chunk->c_str());
    reaper::TrackList_AdjustWindows(false);
    return true;
}

void RefreshTempoMap()
{
    constexpr int kPlaceByTime = -1;
    double seconds = 0.0;
    double bpm = 0.0;
    int numerator = 0;
    int denominator = 0;
    bool linear = false;
    if (reaper::GetTempoTimeSigMarker(nullptr, 0, &seconds, nullptr, nullptr, &bpm, &numerator,
                                      &denominator, &linear)) {
        reaper::SetTempoTimeSigMarker(nullptr, 0, seconds, kPlaceByTime, kPlaceByTime, bpm,
                                      numerator, denominator, linear);
    }
    reaper::UpdateTimeline();
}

} // namespace orvik
