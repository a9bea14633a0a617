#pragma once

#include "base/flat_set.h"
#include "core/project_store.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvik {

/// What the styling last applied to a track, so that it can tell its own choices from the user's.
struct Tr_Setting {
    MediaTrack* Key() const { return track; }

    MediaTrack* track = nullptr;

    /// Whether a rule has claimed the property in the current run.
    bool colourApplied = false;
    bool iconApplied = false;
    std::array<bool, 2> layoutApplied{};

    std::uint32_t colour = 0;
    std::string icon;

    /// For the track panel and for the mixer.
    std::array<std::string, 2> layouts;
};

/// A project's set is emptied whenever a state is loaded into it, which replaces its tracks.
inline OrvikSetProj<FlatSet<Tr_Setting>> g_TrackSettingsStore;

} // namespace orvik
