#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What Live plays from a set, read with nothing of the importer, as the measure that an imported
// set is held to. Beats are quarter notes; a content beat is a beat inside a clip.

namespace standin {

/// Live's tempo: linear in beats between two points at different beats, a step where two share a
/// beat, and steady before the first point and after the last.
class LiveTempo {
public:
    struct Point {
        double beat = 0;
        double bpm = 0;
    };

    /// The points in the order of the set, which is the order of a step's two points.
    explicit LiveTempo(std::vector<Point> points);

    [[nodiscard]] double SecondsAt(double beat) const;
    [[nodiscard]] double BeatAt(double seconds) const;
    /// After a step, the later tempo.
    [[nodiscard]] double BpmAt(double beat) const;

private:
    struct Knot {
        Point point;
        double seconds = 0;
    };

    /// The last knot at or before the place, or null before the first.
    template <class Key>
    const Knot* KnotAtOrBefore(double place, Key key) const;

    std::vector<Knot> knots_;
};

struct LiveWarpMarker {
    double beat = 0;
    double seconds = 0;
};

struct LiveNote {
    /// Content beats.
    double beat = 0;
    int pitch = 0;
};

struct LiveClip {
    std::string name;
    bool isMidi = false;
    /// Song beats.
    double start = 0;
    double end = 0;
    /// Content beats, or sample seconds in an unwarped audio clip.
    double loopStart = 0;
    double loopEnd = 0;
    double startRelative = 0;
    bool loops = false;
    bool isWarped = true;
    /// The length of an audio clip's sample, or 0 where the set does not say.
    double sampleSeconds = 0;
    double sampleFrames = 0;
    double sampleRate = 0;
    /// Where Live finds an audio clip's sample when it is not at its absolute path: relative to
    /// the set's folder, with "/" between the steps and ".." for a step up. Empty where the set
    /// places it relative to one of Live's libraries, or does not place it.
    std::string sampleBesideSet;
    std::vector<LiveWarpMarker> warpMarkers;
    /// Live's number for how an audio clip is stretched.
    int warpMode = 0;
    std::vector<LiveNote> notes;
};

struct LiveTrack {
    std::string name;
    bool isReturn = false;
    /// Of the arrangement, in the order of the set.
    std::vector<LiveClip> clips;
};

struct LiveLocator {
    std::string name;
    double beat = 0;
};

struct LiveNoteOn {
    double seconds = 0;
    int pitch = 0;
};

/// What an audio clip sounds at a moment.
struct LivePlayback {
    double sampleSeconds = 0;
    /// Sample seconds for each second of the song.
    double speed = 1;
};

/// Where a loop of an audio clip lies in its sample.
struct LiveLoopSamples {
    double startSeconds = 0;
    double endSeconds = 0;
};

/// How near a loop's seam a sample second must lie to be taken for the seam: the widest tolerance
/// that a comparison gives a sample second, so that one within it of the seam may lie on either
/// side. Any wider, and a take that runs on past its loop passes for one that wraps.
inline constexpr double kLoopSeamSeconds = 0.010;

/// Sample seconds apart. A loop's end and its start are one moment, so where both seconds lie
/// within `kLoopSeamSeconds` of that moment, one at each end, they are as near as the pass allows;
/// anywhere else a pass off is a take that runs on past the loop, or short of it, and counts in
/// full.
double SampleSecondsApart(double played, double expected,
                          const std::optional<LiveLoopSamples>& loop);

struct LiveReference {
    /// Empty for a file that is no set.
    static std::optional<LiveReference> Read(const std::filesystem::path& set);

    [[nodiscard]] double StartSeconds(const LiveClip& clip) const;
    [[nodiscard]] double LengthSeconds(const LiveClip& clip) const;

    /// Every note that the clip starts, with its repeats.
    [[nodiscard]] std::vector<LiveNoteOn> NoteOns(const LiveClip& clip) const;

    /// What an audio clip sounds at a second of the song: empty outside the clip, outside its
    /// sample, and where its warp markers cannot say.
    [[nodiscard]] std::optional<LivePlayback> PlaybackAt(const LiveClip& clip,
                                                         double songSeconds) const;

    /// The sample seconds at a looping audio clip's loop start and loop end, which are one moment
    /// of its playing. Empty for a clip that does not loop.
    [[nodiscard]] static std::optional<LiveLoopSamples> LoopSamples(const LiveClip& clip);

    int majorVersion = 0;
    LiveTempo tempo{{}};
    std::vector<LiveTrack> tracks;
    std::vector<LiveLocator> locators;
};

} // namespace standin
