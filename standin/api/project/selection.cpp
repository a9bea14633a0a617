/*
 * Reads and changes the selection of tracks, items and envelopes, together with the last touched
 * track and the cursor context. Some calls work on the project they are given, while the last
 * touched track and the cursor context are read from the active project. The last touched track
 * and the selected envelope are stored as handles and looked up again when they are asked for.
 */
#include "api/project/arguments.h"
#include "model/project/editing.h"

namespace standin {
namespace {

int CountSelectedTracks(ReaProject* handle)
{
    const Project* project = ResolveProject(handle);
    return project ? CountOf(project->SelectedTracks()) : 0;
}

MediaTrack* GetSelectedTrack(ReaProject* handle, int index)
{
    const Project* project = ResolveProject(handle);
    // The index counts among the selected tracks only, not among all tracks of the project.
    return project ? HandleOf(ObjectAt(project->SelectedTracks(), index)) : nullptr;
}

bool IsTrackSelected(MediaTrack* handle)
{
    const Track* track = Resolve(handle);
    // A handle that does not resolve answers false, just as an unselected track does.
    return track && track->selected;
}

void SetTrackSelected(MediaTrack* handle, bool selected)
{
    if (Track* track = Resolve(handle))
        track->Select(selected);
}

void SetOnlyTrackSelected(MediaTrack* handle)
{
    if (Track* track = Resolve(handle)) {
        // The touch is recorded in the track's own project, so GetLastTouchedTrack returns it only
        // while that project is the active one.
        track->project->lastTouchedTrack = handle;
        SelectOnlyTrack(*track->project, track);
    }
}

MediaTrack* GetLastTouchedTrack()
{
    return HandleOf(Find(ActiveProject().lastTouchedTrack));
}

int CountSelectedMediaItems(ReaProject* handle)
{
    const Project* project = ResolveProject(handle);
    return project ? CountOf(project->SelectedItems()) : 0;
}

MediaItem* GetSelectedMediaItem(ReaProject* handle, int index)
{
    const Project* project = ResolveProject(handle);
    return project ? HandleOf(ObjectAt(project->SelectedItems(), index)) : nullptr;
}

bool IsMediaItemSelected(MediaItem* handle)
{
    const Item* item = Resolve(handle);
    return item && item->selected;
}

void SetMediaItemSelected(MediaItem* handle, bool selected)
{
    if (Item* item = Resolve(handle))
        item->Select(selected);
}

void SelectAllMediaItems(ReaProject* handle, bool selected)
{
    if (Project* project = ResolveProject(handle))
        SelectAllItems(*project, selected);
}

TrackEnvelope* GetSelectedEnvelope(ReaProject* handle)
{
    const Project* project = ResolveProject(handle);
    // Reads the project given, whereas SetCursorContext stores the envelope in the active one.
    return project ? HandleOf(Find(project->selectedEnvelope)) : nullptr;
}

int GetCursorContext()
{
    return ActiveProject().cursorContext;
}

void SetCursorContext(int context, TrackEnvelope* envelope)
{
    constexpr int kEnvelopes = 2;
    ActiveProject().cursorContext = context;
    // Only context 2 uses the envelope argument; any other context leaves the selected envelope as
    // it was. Going through Resolve and HandleOf stores the handle of the object that was found,
    // not the argument as it came.
    if (context == kEnvelopes)
        ActiveProject().selectedEnvelope = HandleOf(Resolve(envelope));
}

const ApiBindings kBindings{
    STANDIN_API(CountSelectedTracks),     STANDIN_API(GetSelectedTrack),
    STANDIN_API(IsTrackSelected),         STANDIN_API(SetTrackSelected),
    STANDIN_API(SetOnlyTrackSelected),    STANDIN_API(GetLastTouchedTrack),
    STANDIN_API(CountSelectedMediaItems), STANDIN_API(GetSelectedMediaItem),
    STANDIN_API(IsMediaItemSelected),     STANDIN_API(SetMediaItemSelected),
    STANDIN_API(SelectAllMediaItems),     STANDIN_API(GetSelectedEnvelope),
    STANDIN_API(GetCursorContext),        STANDIN_API(SetCursorContext),
};

} // namespace
} // namespace standin
