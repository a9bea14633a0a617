/*
 * Finds, counts, inserts, removes and reorders tracks, and gives access to their ids, names,
 * colors and note names. Handles are resolved to model objects on entry and made again from them
 * on return; one that does not resolve leads to null, 0, -1, false or no action. GetTrack counts
 * from 0, whereas the CSurf ids keep 0 for the master and count ordinary tracks from 1. Edits to
 * an existing track go to the project that owns it.
 */
#include "api/project/arguments.h"
#include "model/project/editing.h"
#include "model/project/tokens.h"

namespace standin {
namespace {

int CountTracks(ReaProject* handle)
{
    const Project* project = ResolveProject(handle);
    return project ? project->TrackCount() : 0;
}

int GetNumTracks()
{
    return CountTracks(nullptr);
}

MediaTrack* GetTrack(ReaProject* handle, int index)
{
    const Project* project = ResolveProject(handle);
    return project ? HandleOf(project->TrackAt(index)) : nullptr;
}

MediaTrack* GetMasterTrack(ReaProject* handle)
{
    const Project* project = ResolveProject(handle);
    return project ? project->Master().Handle() : nullptr;
}

MediaTrack* CSurf_TrackFromID(int id, bool /*mixerView*/)
{
    // Id 3 therefore means the track at index 2.
    return id == 0 ? GetMasterTrack(nullptr) : GetTrack(nullptr, id - 1);
}

int CSurf_TrackToID(MediaTrack* handle, bool /*mixerView*/)
{
    const Track* track = Resolve(handle);
    // Ids exist only within the active project; a track of another one gives -1. For the master to
    // get id 0 here, as CSurf_TrackFromID expects, its index has to be -1.
    return track && track->project == &ActiveProject() ? track->index + 1 : -1;
}

MediaTrack* GetParentTrack(MediaTrack* handle)
{
    const Track* track = Resolve(handle);
    return track ? HandleOf(track->Parent()) : nullptr;
}

int GetTrackDepth(MediaTrack* handle)
{
    const Track* track = Resolve(handle);
    return track ? track->Depth() : 0;
}

void InsertTrackAtIndex(int index, bool /*withDefaults*/)
{
    ActiveProject().InsertTrack(index);
}

void DeleteTrack(MediaTrack* handle)
{
    // The master cannot be deleted, and such a request is silently ignored.
    if (Track* track = Resolve(handle); track && !track->IsMaster())
        track->project->RemoveTrack(*track);
}

// A guess: that a folder moved without its children keeps them, and that mode 1 makes the moved
// tracks children of the track above them.
bool ReorderSelectedTracks(int index, int folderMode)
{
    // Any folder mode other than 1 is treated alike.
    return MoveSelectedTracks(ActiveProject(), index, folderMode == 1);
}

Guid* GetTrackGUID(MediaTrack* handle)
{
    Track* track = Resolve(handle);
    // The pointer leads into the track and is valid only while the track exists.
    return track ? &track->guid : nullptr;
}

bool GetTrackName(MediaTrack* handle, char* buffer, int size)
{
    const Track* track = Resolve(handle);
    if (!track)
        return false;
    // The master gets a fixed name. An ordinary track without a name is called by its number, so
    // the one at index 4 becomes "Track 5".
    if (track->IsMaster())
        CopyToBuffer("MASTER", buffer, size);
    else
        CopyToBuffer(track->name.empty() ? "Track " + std::to_string(track->index + 1)
                                         : track->name,
                     buffer, size);
    return true;
}

int GetTrackColor(MediaTrack* handle)
{
    const Track* track = Resolve(handle);
    // A color counts only while its flag bit is set; without the flag the result is 0 whatever
    // else is stored.
    return track && (track->color & kCustomColorFlag) ? track->color : 0;
}

void SetTrackColor(MediaTrack* handle, int color)
{
    Track* track = Resolve(handle);
    // Both sides of the comparison include the flag, so setting the same color twice marks the
    // project as changed once at most.
    if (track &&
        std::exchange(track->color, color | kCustomColorFlag) != (color | kCustomColorFlag))
        track->project->Changed(Change::Value);
}

/// The names stand in the track's chunk as "channel pitch name", with channel -1 for all.
const char* GetTrackMIDINoteNameEx(ReaProject*, MediaTrack* handle, int pitch, int channel)
{
    // The returned pointer has to outlive the call, so the text is kept here. The next call that
    // finds a name overwrites it, and callers must copy what they want to keep.
    static std::string name;
    const Track* track = Resolve(handle);
    const Chunk* block = track ? FindLine(track->lines, "<MIDINOTENAMES") : nullptr;
    if (!block)
        return nullptr;
    for (const Chunk& child : block->children) {
        const Tokens tokens{child.line};
        // The first matching line wins. If "-1 60 Kick" stands before "9 60 Snare", pitch 60 on
        // channel 9 gives Kick.
        if (tokens.Integer(1) == pitch && (tokens.Integer(0) == -1 || tokens.Integer(0) == channel))
            return name.assign(tokens.Text(2)).c_str();
    }
    return nullptr;
}

const ApiBindings kBindings{
    STANDIN_API(CountTracks),
    STANDIN_API(GetNumTracks),
    STANDIN_API(GetTrack),
    STANDIN_API(GetMasterTrack),
    STANDIN_API(CSurf_TrackFromID),
    STANDIN_API(CSurf_TrackToID),
    STANDIN_API(GetParentTrack),
    STANDIN_API(GetTrackDepth),
    STANDIN_API(InsertTrackAtIndex),
    STANDIN_API(DeleteTrack),
    STANDIN_API(ReorderSelectedTracks),
    STANDIN_API(GetTrackGUID),
    STANDIN_API(GetTrackName),
    STANDIN_API(GetTrackColor),
    STANDIN_API(SetTrackColor),
    STANDIN_API(GetTrackMIDINoteNameEx),
};

} // namespace
} // namespace standin
