/*
 * Reads and changes the takes of media items, including which take is active and what item, track
 * and source belong to them. Parameter calls resolve the handle and leave the rest to the table,
 * which also answers when there is no take. The other calls do their own null test and answer
 * null, 0 or false, or do nothing.
 */
#include "api/project/parameter_table.h"
#include "model/project/source.h"

namespace standin {
namespace {

void WritePlayrate(Take& take, double rate)
{
    // The limit keeps the rate above zero: a request for 0 or -1 is stored as 0.0001.
    constexpr double kSlowest = 0.0001;
    take.playrate = std::max(rate, kSlowest);
    // The table leaves reporting to a write function, so it has to happen here, and it does even
    // when the rate stays the same.
    take.OwningProject().Changed(Change::Value);
}

// The take number is computed on each read and has no field behind it; because of its "IP_"
// prefix, GetSet returns take number 2 as the pointer value 2. The source is cast to PCM_source*
// before it becomes void*, so that a caller who casts it back gets the right address even if that
// base lies at an offset.
const ParameterTable<Take> kParameters{
    .numbers =
        {
            {"D_PLAYRATE", &Take::playrate, {}, WritePlayrate},
            {"D_STARTOFFS", &Take::startOffset},
            {"D_VOL", &Take::volume},
            {"D_PAN", &Take::pan},
            {"D_PITCH", &Take::pitch},
            {"B_PPITCH", &Take::preservePitch},
            {"I_CHANMODE", &Take::channelMode},
            {"I_CUSTOMCOLOR", &Take::color},
            {"IP_TAKENUMBER",
             Computed<Take>{[](const Take& take) -> double { return take.Index(); }}},
        },
    .texts = {{"P_NAME", [](Take& take) -> auto& { return take.name; }}},
    .links =
        {
            {"P_SOURCE",
             [](Take& take) -> void* { return static_cast<PCM_source*>(take.source.get()); }},
            {"P_ITEM", [](Take& take) -> void* { return take.item->Handle(); }},
            {"P_TRACK", [](Take& take) -> void* { return take.item->track->Handle(); }},
        },
};

double GetMediaItemTakeInfo_Value(MediaItem_Take* take, const char* name)
{
    return kParameters.GetValue(Resolve(take), TextArgument(name));
}

bool SetMediaItemTakeInfo_Value(MediaItem_Take* take, const char* name, double value)
{
    // Answers false for a take that does not resolve, a value that is not finite, or a name
    // outside the numbers, such as "P_NAME".
    return kParameters.SetValue(Resolve(take), TextArgument(name), value);
}

void* GetSetMediaItemTakeInfo(MediaItem_Take* take, const char* name, void* newValue)
{
    return kParameters.GetSet(Resolve(take), TextArgument(name), newValue);
}

bool GetSetMediaItemTakeInfo_String(MediaItem_Take* take, const char* name, char* buffer, bool set)
{
    // No buffer size is passed on, so when reading, the caller's buffer must have room for the
    // whole text.
    return kParameters.GetSetString(Resolve(take), TextArgument(name), buffer, set);
}

int CountTakes(MediaItem* handle)
{
    const Item* item = Resolve(handle);
    return item ? CountOf(item->takes) : 0;
}

/// Index -1 stands for the active take.
MediaItem_Take* GetTake(MediaItem* handle, int index)
{
    const Item* item = Resolve(handle);
    return item ? HandleOf(index == -1 ? item->ActiveTake() : item->TakeAt(index)) : nullptr;
}

MediaItem_Take* GetActiveTake(MediaItem* item)
{
    return GetTake(item, -1);
}

void SetActiveTake(MediaItem_Take* handle)
{
    if (const Take* take = Resolve(handle)) {
        // The take knows its item, so its handle alone is enough to find where the active index is
        // kept.
        take->item->activeTake = take->Index();
        take->OwningProject().Changed(Change::Geometry);
    }
}

MediaItem_Take* AddTakeToMediaItem(MediaItem* handle)
{
    Item* item = Resolve(handle);
    return item ? item->AddTake().Handle() : nullptr;
}

MediaItem* GetMediaItemTake_Item(MediaItem_Take* handle)
{
    const Take* take = Resolve(handle);
    return take ? take->item->Handle() : nullptr;
}

MediaTrack* GetMediaItemTake_Track(MediaItem_Take* handle)
{
    const Take* take = Resolve(handle);
    return take ? take->item->track->Handle() : nullptr;
}

const char* GetTakeName(MediaItem_Take* handle)
{
    const Take* take = Resolve(handle);
    // This points into the take's own string, so it holds only until the name changes or the take
    // is gone.
    return take ? take->name.c_str() : nullptr;
}

bool TakeIsMIDI(MediaItem_Take* handle)
{
    const Take* take = Resolve(handle);
    return take && take->Midi();
}

const ApiBindings kBindings{
    STANDIN_API(GetMediaItemTakeInfo_Value),
    STANDIN_API(SetMediaItemTakeInfo_Value),
    STANDIN_API(GetSetMediaItemTakeInfo),
    STANDIN_API(GetSetMediaItemTakeInfo_String),
    STANDIN_API(CountTakes),
    STANDIN_API(GetTake),
    STANDIN_API(GetActiveTake),
    STANDIN_API(SetActiveTake),
    STANDIN_API(AddTakeToMediaItem),
    STANDIN_API(GetMediaItemTake_Item),
    STANDIN_API(GetMediaItemTake_Track),
    STANDIN_API(GetTakeName),
    STANDIN_API(TakeIsMIDI),
    STANDIN_API_AS(GetMediaItemNumTakes, CountTakes),
    STANDIN_API_AS(GetMediaItemTake, GetTake),
};

} // namespace
} // namespace standin
