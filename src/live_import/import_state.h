#pragma once

#include "base/paths.h"
#include "live_import/automation.h"
#include "live_import/clip_playback.h"
#include "live_import/live_set.h"
#include "live_import/sample_path.h"
#include "live_import/tempo_map.h"
#include "live_import/window_steps.h"
#include "platform/reaper/types.h"

#include <fmt/format.h>

#include <deque>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace orvik::live {

enum class TrackKind { Midi, Audio, Group, Return, Master };

/// The host's "I_SENDMODE".
enum class SendMode { PostFader = 0, PreEffects = 1, PostEffects = 3 };

/// Live names another track's audio as this prefix, the track's id and one of the tap points:
/// "AudioIn/Track.12/PostFxOut".
constexpr std::string_view kTrackInput = "AudioIn/Track.";

struct TapPoint {
    std::string_view suffix;
    SendMode mode;
};

/// In the order in which a target is searched for them.
constexpr TapPoint kTapPoints[] = {
    {"/PreFxOut", SendMode::PreEffects},
    {"/PostFxOut", SendMode::PostEffects},
    {"/TrackOut", SendMode::PostFader},
};

/// The group id of a track that is in none.
constexpr std::string_view kNoGroup = "-1";

struct LiveTrackRouting {
    std::string_view audioInput;
    std::string_view audioOutput;
    /// Recorded for audio and MIDI tracks only.
    std::string_view parentGroupId = kNoGroup;
    /// Whether Live plays what comes in: only while the track monitors, "In", or "Auto" and armed.
    /// A track that has no monitoring in the set is taken to play it.
    bool playsInput = true;
};

struct LiveSendInfo {
    /// The place of the return track among the returns.
    int returnIndex = 0;
    double level = 0.0;
    /// Null when the level is not automated.
    pugi::xml_node events;
};

/// A track of the set and what it became.
struct LiveTrackRef {
    /// Its place in `ImportState::tracks`, and in the project as it was built.
    int hostIndex = 0;
    /// Null for the master. Good only during the load: the deferred steps must not use it.
    MediaTrack* track = nullptr;
    TrackKind kind = TrackKind::Audio;
    std::string_view liveId;
    std::string_view groupId = kNoGroup;
    LiveTrackRouting routing;
    std::vector<LiveSendInfo> sends;
};

struct ReturnTrackRef {
    int hostIndex = 0;
    std::string_view liveId;
};

/// A compressor's wish to hear another track, kept until all tracks exist.
struct SidechainRequest {
    int destTrackIndex = 0;
    int compressorFxIndex = 0;
    std::string_view sourceLiveTrackId;
    SendMode sendMode = SendMode::PostFader;
    double gain = 1.0;
    std::string_view gainAutomationTargetId;
};

/// A plug-in in the host's lists of what is installed.
struct InstalledPlugin {
    std::string fileName;
    /// "VST3", "VST", "AU", "JSFX" or "Unknown".
    std::string format;
    std::string firstValue;
    std::string uniqueId;
    std::string displayName;
};

struct GrooveWarning {
    int hostIndex = 0;
    std::string trackName;
    double bar = 1.0;
    double startBeat = 0.0;
    std::string_view grooveId;
    std::string clipName;
};

/// All that one import knows, from parsing to the end of its deferred steps. The views and nodes
/// in it point into `set`.
struct ImportState {
    ImportState(std::string xml, std::string_view path, WindowSteps steps)
        : set{std::move(xml)}, setFolder{ParentPath(path)}, setPath{path}, windowSteps{steps}
    {}

    template <typename... Arguments>
    void Log(fmt::format_string<Arguments...> format, Arguments&&... arguments)
    {
        fmt::format_to(std::back_inserter(log), format, std::forward<Arguments>(arguments)...);
    }

    /// The first track built with that id, or null.
    const LiveTrackRef* FindTrack(std::string_view liveId) const;

    /// Not const only as planning the tempo takes its events out of it.
    LiveSet set;
    /// Where the set was opened from: Live finds most samples relative to it.
    const std::string setFolder;
    /// The set's file; once a sample has been missed, its folder with a backslash at the end.
    std::string setPath;
    WindowSteps windowSteps;

    TempoPlan tempo;
    /// What each audio clip's items play, planned before anything was built, by the clip's
    /// element. A clip's entry goes when its items are built.
    std::unordered_map<const pugi::xml_node_struct*, std::vector<TakePlan>> audioTakes;
    std::vector<LiveTrackRef> tracks;
    std::unordered_map<std::string_view, int> hostIndexByLiveId;
    std::vector<ReturnTrackRef> returnTracks;
    std::vector<SidechainRequest> sidechainRequests;

    /// What came of looking for each sample path: many clips play the same few files.
    struct SampleSearch {
        std::string path;
        bool isFound = false;
        bool neededSecondTry = false;
    };
    std::unordered_map<std::string, SampleSearch> sampleSearches;
    /// The file that each path relative to the set's folder names, where it is there. The paths
    /// are views of the set's text, or of `relativePathsInSteps`: a set may name thousands of
    /// long ones.
    std::unordered_map<std::string_view, std::optional<std::string>> setRelativeSamples;
    /// The relative paths that Live 9 and 10 keep as a step to an element, joined.
    std::deque<std::string> relativePathsInSteps;
    FileLookups sampleFiles;
    /// The files of the helper scripts that were found or written: many devices use the same few.
    std::unordered_set<std::string> helperScriptsInPlace;

    /// The details of every step. The user is not shown it.
    std::string log;
    std::vector<std::string> routingErrors;
    std::vector<std::string> clipWarnings;
    std::vector<GrooveWarning> grooveWarnings;

    /// For the report, a name to a line.
    std::string missingExternalPlugins;
    std::string unsupportedDevices;

    /// Where the next effect goes: its position in the track's chain, then in each container
    /// inward, each counted from 1. The last is advanced before an effect is added.
    std::vector<int> containerPath;
    /// Read from the host's lists once, when the first plug-in is not found by name.
    std::optional<std::vector<InstalledPlugin>> installedPlugins;
};

/// The track that is being built, as the steps that fill it see it.
struct TrackImport {
    ImportState& state;
    /// Null for the master, which is read but gets no track.
    MediaTrack* track;
    int hostIndex;
    TrackAutomation automation;
};

/// The name that the host shows; empty for no track.
std::string ShownTrackName(MediaTrack* track);

} // namespace orvik::live
