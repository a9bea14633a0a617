/*
 * Turns side-chain requests into sends that feed a compressor's track on a separate channel pair,
 * without MIDI. Each request names its source by Live's track id and its destination by index, and
 * the sends come from the same `CreateSend` that return sends use. Requests for one destination
 * must follow one another, as only the last destination is remembered.
 */
#include "live_import/sidechains.h"

#include "live_import/sends.h"

namespace orvik::live {
namespace {

// Channel offsets count from 0, so 2 starts the pair at channel 3.
constexpr int kChannels3And4 = 2;
constexpr int kNoMidi = 31;

void AddSidechain(ImportState& state, const SidechainRequest& request, const LiveTrackRef& source,
                  MediaTrack* destination)
{
    state.Log("\n    TrackIdx {} \"{}\" ReaComp FXidx {} SC from TrackIdx {} \"{}\", Mode: {}, "
              "Vol:{:f}, AuTarg:{}",
              request.destTrackIndex, ShownTrackName(destination), request.compressorFxIndex,
              source.hostIndex, ShownTrackName(source.track), static_cast<int>(request.sendMode),
              request.gain, request.gainAutomationTargetId);
    if (const auto send = CreateSend(source.track, destination, request.sendMode)) {
        send->Set("D_VOL", request.gain);
        send->Set("I_DSTCHAN", kChannels3And4);
        send->Set("I_MIDIFLAGS", kNoMidi);
    }
}

} // namespace

void ApplySidechains(ImportState& state)
{
    state.Log("\n\nApplying Sidechains to ReaComps...");
    if (state.sidechainRequests.empty())
        state.Log("\nNo Compressor to ReaComp sidechains found");

    MediaTrack* lastDestination = nullptr;
    for (const SidechainRequest& request : state.sidechainRequests) {
        const LiveTrackRef* source = state.FindTrack(request.sourceLiveTrackId);
        MediaTrack* destination = state.tracks.at(request.destTrackIndex).track;
        // Skipped before the destination is remembered: if a track's first request has no source,
        // its second can still claim the pair.
        if (!source || !CanSend(source->track, destination))
            continue;

        // All compressors of a track listen on the same pair, where a second send would be mixed
        // with the first.
        if (std::exchange(lastDestination, destination) == destination) {
            state.Log("\n        NOTE: multiple compressors use SC ch 3/4 on track {}",
                      ShownTrackName(destination));
        } else {
            AddSidechain(state, request, *source, destination);
        }
    }
}

} // namespace orvik::live
