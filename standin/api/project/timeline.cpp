/*
 * Reads and moves the edit cursor, reads and sets the loop range and the time selection, gives the
 * project length, and adds markers and regions. The functions that do the work resolve the handle
 * first and return 0, -1 or nothing when there is no project; the shorter forms forward to them.
 * Positions that are set here are checked to be finite first.
 */
#include "api/project/arguments.h"

namespace standin {
namespace {

double GetCursorPositionEx(ReaProject* handle)
{
    const Project* project = ResolveProject(handle);
    return project ? project->editCursor : 0;
}

double GetCursorPosition()
{
    return GetCursorPositionEx(nullptr);
}

void SetEditCurPos2(ReaProject* handle, double seconds, bool /*moveView*/, bool /*seek*/)
{
    // A position before the start becomes 0, so -2.5 puts the cursor at 0.
    if (Project* project = ResolveProject(handle); project && RequireFinite({seconds}))
        project->editCursor = std::max(seconds, 0.0);
}

void SetEditCurPos(double seconds, bool moveView, bool seek)
{
    SetEditCurPos2(nullptr, seconds, moveView, seek);
}

void GetSet_LoopTimeRange2(ReaProject* handle, bool set, bool isLoop, double* start, double* end,
                           bool /*seek*/)
{
    Project* project = ResolveProject(handle);
    if (!project)
        return;
    // The reference makes the assignment below write into the project itself.
    TimeRange& range = isLoop ? project->loopRange : project->timeSelection;
    // The two pointers are outputs when reading and inputs when setting. Setting needs both; with
    // one missing the range stays as it is.
    if (!set) {
        SetOutput(start, range.start);
        SetOutput(end, range.end);
    } else if (start && end && RequireFinite({*start, *end})) {
        // The ends may come in either order: 8 and 3 are stored as 3 to 8, so the stored start
        // never exceeds the end.
        range = {std::min(*start, *end), std::max(*start, *end)};
    }
}

void GetSet_LoopTimeRange(bool set, bool isLoop, double* start, double* end, bool seek)
{
    GetSet_LoopTimeRange2(nullptr, set, isLoop, start, end, seek);
}

double GetProjectLength(ReaProject* handle)
{
    const Project* project = ResolveProject(handle);
    return project ? project->Length() : 0;
}

int AddProjectMarker2(ReaProject* handle, bool isRegion, double position, double end,
                      const char* name, int number, int color)
{
    Project* project = ResolveProject(handle);
    if (!project || !RequireFinite({position, end}))
        return -1;
    // A plain marker takes its own position as its end. Its end argument is not used, yet it still
    // has to be finite to pass the test above.
    const Marker marker{
        number, position, isRegion, isRegion ? end : position, std::string{TextArgument(name)},
        color};
    // The number comes from the marker that the project returns, not from the argument, so callers
    // should go by the result.
    return project->AddMarker(marker).number;
}

int AddProjectMarker(ReaProject* project, bool isRegion, double position, double end,
                     const char* name, int number)
{
    return AddProjectMarker2(project, isRegion, position, end, name, number, 0);
}

const ApiBindings kBindings{
    STANDIN_API(GetCursorPositionEx),   STANDIN_API(GetCursorPosition),
    STANDIN_API(SetEditCurPos2),        STANDIN_API(SetEditCurPos),
    STANDIN_API(GetSet_LoopTimeRange2), STANDIN_API(GetSet_LoopTimeRange),
    STANDIN_API(GetProjectLength),      STANDIN_API(AddProjectMarker2),
    STANDIN_API(AddProjectMarker),
};

} // namespace
} // namespace standin
