/*
 * Counts, reads, adds and moves the stretch markers of a take. MarkerAt does the lookup for
 * reading and moving, and gives null when the take or the marker is missing. Getting and setting
 * answer with the marker's index, or -1 on failure.
 */
#include "api/project/arguments.h"

namespace standin {
namespace {

StretchMarker* MarkerAt(Take* take, int index)
{
    return take ? ElementAt(take->stretchMarkers, index) : nullptr;
}

int GetTakeNumStretchMarkers(MediaItem_Take* handle)
{
    const Take* take = Resolve(handle);
    return take ? CountOf(take->stretchMarkers) : 0;
}

int GetTakeStretchMarker(MediaItem_Take* take, int index, double* position, double* sourcePosition)
{
    const StretchMarker* marker = MarkerAt(Resolve(take), index);
    if (!marker)
        return -1;
    SetOutput(position, marker->position);
    SetOutput(sourcePosition, marker->sourcePosition);
    return index;
}

/// A negative index adds a marker. One that is moved cannot pass its neighbours.
int SetTakeStretchMarker(MediaItem_Take* handle, int index, double position,
                         const double* sourcePosition)
{
    Take* take = Resolve(handle);
    if (!take || !RequireFinite({position, sourcePosition ? *sourcePosition : 0}))
        return -1;
    // Without a source position the new marker gets its position plus the take's start offset:
    // position 2 with offset 0.5 gives 2.5.
    if (index < 0)
        return take->InsertStretchMarker(
            {position, sourcePosition ? *sourcePosition : position + take->startOffset});

    StretchMarker* marker = MarkerAt(take, index);
    if (!marker)
        return -1;
    // Limiting the position keeps the markers in order, so the index stays right. Between
    // neighbours at 1 and 3, a request for 5 ends at 3 and one for 0 ends at 1. The first marker
    // has no lower limit and the last no upper one.
    if (const StretchMarker* before = MarkerAt(take, index - 1))
        position = std::max(position, before->position);
    if (const StretchMarker* after = MarkerAt(take, index + 1))
        position = std::min(position, after->position);
    marker->position = position;
    SetIfGiven(marker->sourcePosition, sourcePosition);
    take->OwningProject().Changed(Change::Value);
    return index;
}

double GetTakeStretchMarkerSlope(MediaItem_Take* take, int index)
{
    const StretchMarker* marker = MarkerAt(Resolve(take), index);
    return marker ? marker->slope : 0;
}

const ApiBindings kBindings{
    STANDIN_API(GetTakeNumStretchMarkers),
    STANDIN_API(GetTakeStretchMarker),
    STANDIN_API(SetTakeStretchMarker),
    STANDIN_API(GetTakeStretchMarkerSlope),
};

} // namespace
} // namespace standin
