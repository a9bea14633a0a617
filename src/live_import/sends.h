#pragma once

#include "live_import/import_state.h"

#include <optional>

namespace orvik::live {

/// A send that the import has just made.
struct TrackSend {
    void Set(const char* name, double value) const;
    TrackEnvelope* VolumeEnvelope() const;

    MediaTrack* source = nullptr;
    int index = 0;
};

/// False when either track is missing, or they are the same.
bool CanSend(MediaTrack* source, MediaTrack* destination);

/// Nothing unless `CanSend`, or when the host refuses.
std::optional<TrackSend> CreateSend(MediaTrack* source, MediaTrack* destination, SendMode mode);

/// The summed gain of the folders that the track lies in.
double ParentChainVolumeDb(MediaTrack* track);

/// Reads a mixer's list of sends. They are made later, when the return tracks exist.
std::vector<LiveSendInfo> CollectTrackSends(pugi::xml_node sends,
                                            const TrackAutomation& automation);

/// Makes the collected sends that are audible or automated. Run it once the groups are nested.
void ApplySends(ImportState& state);

} // namespace orvik::live
