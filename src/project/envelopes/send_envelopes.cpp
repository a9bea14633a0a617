/*
 * Makes existing send volume envelopes visible by editing the state chunks of the receiving
 * tracks. A first pass over the selected tracks gathers the senders' indices and the distinct
 * receivers; a second patches each receiver once, matching its receive lines against those
 * indices.
 */
#include "project/envelopes/send_envelopes.h"

#include "core/chunks/patcher.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "platform/reaper/routing.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace orvik {
namespace {

/// The first two values of a VIS line say "visible" and "in its own lane".
void ShowInOwnLane(ChunkPass& line)
{
    // Lines that already say both are not replaced. Otherwise the values from the third on are
    // carried over, so "VIS 0 1 1" becomes "VIS 1 1 1".
    const LineTokens& tokens = line.Tokens();
    if (tokens.Int(1) != 0 && tokens.Int(2) != 0)
        return;
    std::string shown = "VIS 1 1";
    for (int index = 3; index < tokens.Count(); ++index)
        shown.append(" ").append(tokens.Raw(index));
    line.ReplaceLine(shown + '\n');
}

/// The host keeps a send in the chunk of the receiving track, its volume envelope right after it.
void ShowReceiveVolumes(MediaTrack* receiver, const std::set<int>& senderIndices)
{
    bool afterReceive = false;
    bool inEnvelope = false;
    ChunkParserPatcher patcher{receiver};
    patcher.ParsePatchCore([&](ChunkPass& line) {
        // Any other block opening at this depth clears the flag, so VIS lines of other envelopes
        // are left alone.
        if (line.Depth() == 2 && line.Kind() == LineKind::Opening)
            inEnvelope = afterReceive && line.Is("<AUXVOLENV");
        else if (line.Depth() == 2 && inEnvelope && line.Is("VIS"))
            ShowInOwnLane(line);
        // Set after the tests above, so that they see whether the previous line was a matching
        // receive. Set earlier, it would describe the current line and no envelope would match.
        afterReceive =
            line.Depth() == 1 && line.Is("AUXRECV") && senderIndices.contains(line.Tokens().Int(1));
    });
}

} // namespace

void ShowSendVolumeEnvelopes()
{
    std::set<int> senderIndices;
    std::vector<MediaTrack*> receivers;
    for (MediaTrack* track : SelectedTracks()) {
        // The host's track numbers start at 1 and the receive lines count from 0, so the third
        // track is stored as 2.
        senderIndices.insert(reaper::CSurf_TrackToID(track, false) - 1);
        for (int send = 0; send < reaper::GetTrackNumSends(track, reaper::kSendCategory); ++send) {
            MediaTrack* receiver =
                GetSendTrack(track, reaper::kSendCategory, send, kSendDestination);
            // Two sends to the same track would otherwise have its chunk parsed and patched twice.
            if (std::ranges::find(receivers, receiver) == receivers.end())
                receivers.push_back(receiver);
        }
    }

    const KeepObjectIds keepIds;
    for (MediaTrack* receiver : receivers)
        ShowReceiveVolumes(receiver, senderIndices);
}

} // namespace orvik
