/*
 * Builds one project track from each track element of a Live set and fills it. ImportTrack matches
 * the element's tag against a table, appends a record to the shared ImportState, logs it, inserts
 * the host track, and then brings in colour, sends, mixer, clips and devices. A record's host
 * index is the number of records before it, so the order of ImportTrack calls decides where tracks
 * stand. TracksInBuildOrder supplies that order, with the master last because it takes a record
 * but no inserted track.
 */
#include "live_import/track_builder.h"

#include "base/parse.h"
#include "base/text.h"
#include "live_import/audio_clip.h"
#include "live_import/device_chain.h"
#include "live_import/midi_clip.h"
#include "live_import/mixer.h"
#include "live_import/sends.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"

#include <algorithm>

namespace orvik::live {
namespace {

constexpr std::size_t kLongestTrackName = 255;

struct TrackType {
    std::string_view element;
    TrackKind kind;
    std::string_view label;
};

// Two tags lead to the master, so code past the lookup asks for the kind and not for the tag.
constexpr TrackType kTrackTypes[] = {
    {"MidiTrack", TrackKind::Midi, "MIDI"},       {"AudioTrack", TrackKind::Audio, "AUDIO"},
    {"GroupTrack", TrackKind::Group, "GROUP"},    {"ReturnTrack", TrackKind::Return, "RETURN"},
    {"MasterTrack", TrackKind::Master, "MASTER"}, {"MainTrack", TrackKind::Master, "MASTER"},
};

struct LiveColor {
    int index;
    int red;
    int green;
    int blue;
};

/// Other versions number their colours differently.
constexpr int kPaletteVersion = 10;

// The index is the set's own number, not the position in the table: it jumps from 11 to 140, so
// entries are searched for and never subscripted.
constexpr LiveColor kLiveColorPalette[] = {
    {0, 180, 180, 180},   {1, 255, 188, 81},    {2, 255, 236, 77},    {3, 184, 224, 77},
    {4, 100, 210, 77},    {5, 80, 200, 158},    {6, 80, 195, 236},    {7, 83, 136, 236},
    {8, 158, 110, 236},   {9, 240, 100, 230},   {10, 255, 95, 135},   {11, 255, 90, 90},
    {140, 192, 192, 192}, {141, 128, 128, 128}, {142, 100, 100, 100}, {168, 255, 0, 0},
};

// The result points into the constant table, so it stays valid for good; null means that the tag
// is not listed.
const TrackType* FindTrackType(pugi::xml_node element)
{
    const auto type =
        std::ranges::find(kTrackTypes, std::string_view{element.name()}, &TrackType::element);
    return type == std::end(kTrackTypes) ? nullptr : type;
}

std::string ReadTrackName(pugi::xml_node element)
{
    const pugi::xml_node name = ChildAt(element, "Name", "EffectiveName");
    return name ? ReadName(name) : "no name found";
}

/// Live's monitoring switch.
enum class Monitoring { In = 0, Auto = 1, Off = 2 };

// Auto (1) plays the input only while the track is armed, In (0) plays it armed or not, and Off
// (2) never does.
bool PlaysInput(pugi::xml_node sequencer)
{
    const std::optional<int> monitoring =
        ParseWholeInt(GetChildAttributeString(sequencer, "MonitoringEnum"));
    // A switch that is absent or is no whole number counts as playing.
    if (!monitoring)
        return true;
    const bool isArmed = GetAttributeString(ChildAt(sequencer, "Recorder", "IsArmed")) == "true";
    return *monitoring == static_cast<int>(Monitoring::In) ||
           (*monitoring == static_cast<int>(Monitoring::Auto) && isArmed);
}

// Returns the record inside state.tracks, not a copy, so what the caller later sets, such as the
// host track and the sends, lands in the state.
LiveTrackRef& RecordTrack(ImportState& state, pugi::xml_node element, TrackKind kind)
{
    // The size is read before the record is appended: with two tracks recorded, the third gets
    // index 2.
    LiveTrackRef ref{.hostIndex = static_cast<int>(state.tracks.size()), .kind = kind};
    ref.liveId = kind == TrackKind::Master ? "Master" : GetAttributeString(element, "Id");
    if (const auto groupId = GetChildAttributeString(element, "TrackGroupId"); !groupId.empty())
        ref.groupId = groupId;

    const pugi::xml_node chain = element.child("DeviceChain");
    ref.routing.audioInput = GetAttributeString(ChildAt(chain, "AudioInputRouting", "Target"));
    ref.routing.audioOutput = GetAttributeString(ChildAt(chain, "AudioOutputRouting", "Target"));
    // Group and return tracks keep their groupId but leave the routing's parent at its default.
    if (kind == TrackKind::Audio || kind == TrackKind::Midi)
        ref.routing.parentGroupId = ref.groupId;
    ref.routing.playsInput = PlaysInput(chain.child("MainSequencer"));

    if (kind == TrackKind::Return)
        state.returnTracks.push_back({ref.hostIndex, ref.liveId});
    // The first track with an id keeps it; a later duplicate does not replace the entry. This must
    // come before the record is moved from below.
    state.hostIndexByLiveId.try_emplace(ref.liveId, ref.hostIndex);
    return state.tracks.emplace_back(std::move(ref));
}

void LogTrack(ImportState& state, const LiveTrackRef& ref, std::string_view name,
              std::string_view label)
{
    state.Log("\n\n{} \"{}\" ({}) RPR Idx:{} Live Id:{}", ref.hostIndex + 1, name, label,
              ref.hostIndex, ref.liveId);
    if (ref.routing.parentGroupId != kNoGroup)
        state.Log(" ParentGrpID:{}", ref.routing.parentGroupId);
    // RecordTrack has just appended this return, so the last position is its own; logging later,
    // after another return, would print the wrong index.
    if (ref.kind == TrackKind::Return)
        state.Log(", isRETURN, LiveId Idx:{}", state.returnTracks.size() - 1);
}

MediaTrack* InsertTrack(int index, std::string_view name)
{
    reaper::InsertTrackAtIndex(index, /*withDefaults=*/true);
    // The insertion hands back no track, so it is fetched by the same index. Null goes on to the
    // caller, which then skips colour, mixer and devices.
    MediaTrack* track = reaper::GetTrack(nullptr, index);
    if (track)
        SetText(track, "P_NAME", std::string{TruncateText(name, kLongestTrackName)});
    return track;
}

void ImportColor(MediaTrack* track, pugi::xml_node element)
{
    const pugi::xml_node color = element.child("Color");
    // No palette entry has index -1, so without a readable number the track keeps the colour it
    // was inserted with.
    const int index = ReadInt(color ? color : element.child("ColorIndex"), -1);
    const auto entry = std::ranges::find(kLiveColorPalette, index, &LiveColor::index);
    if (entry != std::end(kLiveColorPalette))
        reaper::SetTrackColor(track, reaper::ColorToNative(entry->red, entry->green, entry->blue));
}

void ImportArrangementClips(const TrackImport& target, pugi::xml_node track)
{
    const ArrangementClips clips = FindArrangementClips(track);
    // Every child of the audio events is passed on, whatever its tag, while the MIDI events are
    // filtered by tag. A missing node has no children, so a track without clips runs neither loop.
    for (const pugi::xml_node clip : clips.audio.children())
        ImportAudioClip(target, clip);

    for (const pugi::xml_node clip : clips.midi.children("MidiClip"))
        ImportMidiClip(target, clip, clips.controllers);
}

// The track is null for the master and after a failed insertion. Mixer, sends and devices are then
// left out, but the clip import still runs and gets a null track.
void ImportTrackContent(ImportState& state, LiveTrackRef& ref, pugi::xml_node element)
{
    const TrackImport target{state, ref.track, ref.hostIndex,
                             TrackAutomation{state.set.MajorVersion(), element}};
    const pugi::xml_node chain = element.child("DeviceChain");
    if (const pugi::xml_node mixer = chain.child("Mixer"); mixer && ref.track) {
        // Returns do not collect sends here, so theirs stay as RecordTrack left them.
        if (ref.kind != TrackKind::Return)
            ref.sends = CollectTrackSends(mixer.child("Sends"), target.automation);
        ImportTrackMixer(target, mixer);
    }
    ImportArrangementClips(target, element);
    // The master's own devices stay behind: only its plug-ins are added, once the host has taken
    // the project in.
    if (ref.track)
        ImportDeviceChain({state, ref.track, target.automation}, chain.child("DeviceChain"));
}

} // namespace

std::optional<TrackKind> KindOfTrack(pugi::xml_node element)
{
    const TrackType* type = FindTrackType(element);
    return type ? std::optional{type->kind} : std::nullopt;
}

// Elements keep the document's order within each pass. Audio, return, MIDI in the set become
// audio, MIDI, return, then the master.
std::vector<pugi::xml_node> TracksInBuildOrder(const LiveSet& set)
{
    std::vector<pugi::xml_node> elements;
    const pugi::xml_node tracks = set.Contents().child("Tracks");
    for (const pugi::xml_node element : tracks.children()) {
        const std::optional<TrackKind> kind = KindOfTrack(element);
        // An unlisted tag yields an empty kind, which equals none of these, so it is dropped here
        // without a warning.
        if (kind == TrackKind::Midi || kind == TrackKind::Audio || kind == TrackKind::Group)
            elements.push_back(element);
    }
    for (const pugi::xml_node element : tracks.children("ReturnTrack"))
        elements.push_back(element);
    // Any track after the master would have a host index one higher than its place in the project.
    if (const pugi::xml_node master = set.MasterTrack())
        elements.push_back(master);
    return elements;
}

ArrangementClips FindArrangementClips(pugi::xml_node track)
{
    const pugi::xml_node sequencer = ChildAt(track, "DeviceChain", "MainSequencer");
    return {.audio = ChildAt(sequencer, "Sample", "ArrangerAutomation", "Events"),
            .midi = ChildAt(sequencer, "ClipTimeable", "ArrangerAutomation", "Events"),
            .controllers = sequencer.child("MidiControllers")};
}

void ImportTrack(ImportState& state, pugi::xml_node element)
{
    const TrackType* type = FindTrackType(element);
    // Leaving before RecordTrack means that an unknown element uses up no index and the tracks
    // after it do not shift.
    if (!type) {
        state.Log("\nWARN: Unknown track type encountered: {}", element.name());
        return;
    }
    LiveTrackRef& ref = RecordTrack(state, element, type->kind);
    const std::string name = ReadTrackName(element);
    LogTrack(state, ref, name, type->label);

    if (ref.kind != TrackKind::Master)
        ref.track = InsertTrack(ref.hostIndex, name);
    if (ref.track && state.set.MajorVersion() == kPaletteVersion)
        ImportColor(ref.track, element);
    ImportTrackContent(state, ref, element);
}

} // namespace orvik::live
