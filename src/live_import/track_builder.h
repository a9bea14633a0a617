#pragma once

#include "live_import/import_state.h"

#include <optional>
#include <vector>

namespace orvik::live {

/// Nothing for an element that is no track.
std::optional<TrackKind> KindOfTrack(pugi::xml_node element);

/// The elements of the tracks that an import builds, in its order: the returns follow all other
/// tracks, wherever the set has them, and the master comes last.
std::vector<pugi::xml_node> TracksInBuildOrder(const LiveSet& set);

/// The lists of a track's clips on the arrangement, null where it has none.
struct ArrangementClips {
    pugi::xml_node audio;
    /// Its "MidiClip" children.
    pugi::xml_node midi;
    /// The track's controller lanes, which its MIDI clips' envelopes drive.
    pugi::xml_node controllers;
};

ArrangementClips FindArrangementClips(pugi::xml_node track);

/// Adds the track after those built so far, with its mixer and clips, and records it in the state.
/// The master is recorded too, but gets no track.
void ImportTrack(ImportState& state, pugi::xml_node element);

} // namespace orvik::live
