/*
 * Gives access to media items: their named parameters, look-ups by project or track, and adding,
 * deleting, moving and splitting. Named parameters go through one table, which also serves the
 * calls that set position and length, so a rule written there holds for both routes. Changes to
 * which track holds an item are left to the Track methods. A handle that does not resolve is
 * passed on to the table in the parameter calls, while the other functions test it themselves.
 */
#include "api/project/parameter_table.h"
#include "model/project/editing.h"

namespace standin {
namespace {

// An entry ties a name to a field and may add the kind of change to report. Where a plain write is
// not enough, it has a setter: D_POSITION goes through MoveTo, and I_CURTAKE limits its index.
// Computed entries have no field behind them; IP_ITEMNUMBER gives no setter because the number
// follows from the item's place on its track.
const ParameterTable<Item> kParameters{
    .numbers =
        {
            {"D_POSITION",
             &Item::position,
             {},
             [](Item& item, double seconds) { item.MoveTo(seconds); }},
            {"D_LENGTH", &Item::length, Change::Geometry},
            {"B_UISEL", &Item::selected, Change::Selection},
            {"B_MUTE", &Item::muted},
            {"B_LOOPSRC", &Item::loopsSource},
            {"D_VOL", &Item::volume},
            {"D_SNAPOFFSET", &Item::snapOffset},
            {"D_FADEINLEN", &Item::fadeInLength},
            {"D_FADEOUTLEN", &Item::fadeOutLength},
            {"D_FADEINLEN_AUTO", &Item::autoFadeInLength},
            {"D_FADEOUTLEN_AUTO", &Item::autoFadeOutLength},
            {"D_FADEINDIR", &Item::fadeInCurvature},
            {"D_FADEOUTDIR", &Item::fadeOutCurvature},
            {"C_FADEINSHAPE", &Item::fadeInShape},
            {"C_FADEOUTSHAPE", &Item::fadeOutShape},
            {"C_LOCK", &Item::locked},
            {"I_GROUPID", &Item::group},
            {"I_CUSTOMCOLOR", &Item::color},
            {"I_CURTAKE",
             &Item::activeTake,
             {},
             [](Item& item, double index) {
                 // The upper limit is applied first and the lower one last, so an item without
                 // takes ends at 0 and not at -1. With three takes, 5 becomes 2 and -4 becomes 0.
                 // std::clamp would not do here, as its limits must not cross.
                 item.activeTake = std::max(std::min(ToInteger(index), CountOf(item.takes) - 1), 0);
                 // This entry names no kind of change, so the setter reports it itself.
                 item.OwningProject().Changed(Change::Geometry);
             }},
            {"F_FREEMODE_Y", &Item::top, Change::Geometry},
            {"F_FREEMODE_H", &Item::height, Change::Geometry},
            {"I_FIXEDLANE",
             Computed<Item>{[](const Item& item) -> double { return item.FixedLane(); },
                            [](Item& item, double lane) { item.SetFixedLane(ToInteger(lane)); }}},
            {"IP_ITEMNUMBER",
             Computed<Item>{[](const Item& item) -> double { return item.track->IndexOf(item); }}},
        },
    .texts = {{"P_NOTES", [](Item& item) -> auto& { return item.notes; }}},
    .links = {{"P_TRACK", [](Item& item) -> void* { return item.track->Handle(); }}},
};

double GetMediaItemInfo_Value(MediaItem* item, const char* name)
{
    return kParameters.GetValue(Resolve(item), TextArgument(name));
}

bool SetMediaItemInfo_Value(MediaItem* item, const char* name, double value)
{
    return kParameters.SetValue(Resolve(item), TextArgument(name), value);
}

void* GetSetMediaItemInfo(MediaItem* item, const char* name, void* newValue)
{
    return kParameters.GetSet(Resolve(item), TextArgument(name), newValue);
}

bool GetSetMediaItemInfo_String(MediaItem* item, const char* name, char* buffer, bool set)
{
    return kParameters.GetSetString(Resolve(item), TextArgument(name), buffer, set);
}

bool SetMediaItemPosition(MediaItem* item, double seconds, bool /*redraw*/)
{
    // Going by name brings in the table's setter, so the item is moved by MoveTo and its field is
    // not just overwritten.
    return SetMediaItemInfo_Value(item, "D_POSITION", seconds);
}

bool SetMediaItemLength(MediaItem* item, double seconds, bool /*redraw*/)
{
    return SetMediaItemInfo_Value(item, "D_LENGTH", seconds);
}

int CountMediaItems(ReaProject* handle)
{
    const Project* project = ResolveProject(handle);
    return project ? CountOf(project->Items()) : 0;
}

// The index counts through the items of the whole project, whereas GetTrackMediaItem counts within
// one track; the two are not interchangeable.
MediaItem* GetMediaItem(ReaProject* handle, int index)
{
    const Project* project = ResolveProject(handle);
    return project ? HandleOf(ObjectAt(project->Items(), index)) : nullptr;
}

int CountTrackMediaItems(MediaTrack* handle)
{
    const Track* track = Resolve(handle);
    return track ? CountOf(track->items) : 0;
}

MediaItem* GetTrackMediaItem(MediaTrack* handle, int index)
{
    const Track* track = Resolve(handle);
    return track ? HandleOf(ObjectAt(track->items, index)) : nullptr;
}

MediaTrack* GetMediaItem_Track(MediaItem* handle)
{
    const Item* item = Resolve(handle);
    // Relies on an item having a track for as long as its handle resolves; the table's P_TRACK
    // does the same.
    return item ? item->track->Handle() : nullptr;
}

MediaItem* AddMediaItemToTrack(MediaTrack* handle)
{
    Track* track = Resolve(handle);
    // The master track holds no items, a rule that MoveMediaItemToTrack keeps too.
    return track && !track->IsMaster() ? track->AddItem().Handle() : nullptr;
}

bool DeleteTrackMediaItem(MediaTrack* trackHandle, MediaItem* itemHandle)
{
    Track* track = Resolve(trackHandle);
    const Item* item = Resolve(itemHandle);
    // The item must lie on the very track that was passed in; naming another track deletes
    // nothing.
    if (!item || item->track != track)
        return false;
    track->RemoveItem(*item);
    return true;
}

bool MoveMediaItemToTrack(MediaItem* itemHandle, MediaTrack* trackHandle)
{
    Item* item = Resolve(itemHandle);
    Track* track = Resolve(trackHandle);
    if (!item || !track || track->IsMaster())
        return false;
    // The destination takes the item over. A move to the track it is already on is not filtered
    // out here and reaches AdoptItem as well.
    track->AdoptItem(*item);
    return true;
}

MediaItem* SplitMediaItem(MediaItem* handle, double seconds)
{
    Item* item = Resolve(handle);
    // The time is tested just for being finite. Whether it can split this item is for SplitItem to
    // decide, and its result becomes the handle.
    return item && RequireFinite({seconds}) ? HandleOf(SplitItem(*item, seconds)) : nullptr;
}

void UpdateItemInProject(MediaItem* handle)
{
    // Moving the item to where it already is leaves its start alone but runs again whatever else
    // MoveTo does for a moved item.
    if (Item* item = Resolve(handle))
        item->MoveTo(item->position);
}

// The last two entries give a second name to functions that are already bound above.
const ApiBindings kBindings{
    STANDIN_API(GetMediaItemInfo_Value),
    STANDIN_API(SetMediaItemInfo_Value),
    STANDIN_API(GetSetMediaItemInfo),
    STANDIN_API(GetSetMediaItemInfo_String),
    STANDIN_API(SetMediaItemPosition),
    STANDIN_API(SetMediaItemLength),
    STANDIN_API(CountMediaItems),
    STANDIN_API(GetMediaItem),
    STANDIN_API(CountTrackMediaItems),
    STANDIN_API(GetTrackMediaItem),
    STANDIN_API(GetMediaItem_Track),
    STANDIN_API(AddMediaItemToTrack),
    STANDIN_API(DeleteTrackMediaItem),
    STANDIN_API(MoveMediaItemToTrack),
    STANDIN_API(SplitMediaItem),
    STANDIN_API(UpdateItemInProject),
    STANDIN_API_AS(GetTrackNumMediaItems, CountTrackMediaItems),
    STANDIN_API_AS(GetMediaItemTrack, GetMediaItem_Track),
};

} // namespace
} // namespace standin
