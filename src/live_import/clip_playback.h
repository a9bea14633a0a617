#pragma once

#include "live_import/live_tempo.h"
#include "live_import/warp_markers.h"
#include "live_import/work_budget.h"

#include <optional>
#include <vector>

// What Live plays of an audio clip, as takes of the host play it. A take plays its source at a
// playrate, bent by stretch markers; a take that repeats a part of its sample has the host's
// section of that part as its source, and its item loops.

namespace orvik::live {

/// An audio clip as Live plays it. Places on the time line are beats. Places in the clip are beats
/// when it is warped and seconds of its sample when it is not.
struct ClipContent {
    double start = 0.0;
    double end = 0.0;
    bool loops = false;
    double loopStart = 0.0;
    double loopEnd = 0.0;
    /// Where playing begins, from the loop's start. An unlooped clip begins at the loop's start.
    double startRelative = 0.0;
    bool isWarped = false;
    /// Unused when it is not warped.
    WarpMap warp{{}, 0.5};
    /// One frame of the sample, or 0 where the set does not say. A loop shorter than this holds
    /// nothing to repeat.
    double frameSeconds = 0.0;
};

/// A part of the sample, in its seconds.
struct SampleSection {
    double start = 0.0;
    double length = 0.0;
};

struct StretchPoint {
    /// Seconds from the item's start, multiplied by the playrate.
    double takeSeconds = 0.0;
    /// In the take's source: a section counts on through every pass of its loop.
    double sourceSeconds = 0.0;
};

/// Where a take plays less than Live does.
struct Simplifications {
    /// It bends more often than its stretch markers can follow, and strays where they are fewest.
    bool isThinned = false;
    /// Its warp is too steep to count, and it plays from the sample's start at the song's speed.
    bool playsFromSampleStart = false;
    /// Its loop holds nothing that could repeat, and it plays on instead.
    bool isUnlooped = false;
};

/// The most stretch markers that one take is given.
constexpr std::size_t kMostStretchMarkers = 8192;

/// One item and its take.
struct TakePlan {
    double startBeat = 0.0;
    double endBeat = 0.0;
    double position = 0.0;
    double length = 0.0;
    /// None plays the sample once.
    std::optional<SampleSection> section;
    double playrate = 1.0;
    /// In the take's source.
    double startOffset = 0.0;
    /// Empty where the playrate carries the whole clip; else from the item's start to its end.
    std::vector<StretchPoint> stretchMarkers;
    Simplifications simplified;
};

/// One plan, or two for a looped clip that begins before its loop: the lead-in plays once. None for
/// a clip without length. The plans follow Live's own clock, not the host's cut of it, and hold
/// every moment within a tenth of a millisecond of the sample and a twentieth of a percent of the
/// speed at which Live plays it, unless they are thinned. The work of planning them, their items
/// and their stretch markers is spent from the budget as it is done: nothing once it is spent.
std::optional<std::vector<TakePlan>> PlanAudioTakes(const ClipContent& clip, const LiveTempo& tempo,
                                                    WorkBudget& budget);

} // namespace orvik::live
