/*
 * Opens and closes undo blocks, adds single undo points and reads the project's change count. The
 * variants end in Undo_BeginBlock2, Undo_EndBlock2 or Undo_OnStateChange2, which pass the request
 * to the project's undo object and do nothing when no project is found. A block gets its
 * description when it is closed, not when it is opened.
 */
#include "api/project/arguments.h"

namespace standin {
namespace {

void Undo_BeginBlock2(ReaProject* handle)
{
    if (Project* project = ResolveProject(handle))
        project->undo.BeginBlock();
}

void Undo_BeginBlock()
{
    Undo_BeginBlock2(nullptr);
}

void Undo_EndBlock2(ReaProject* handle, const char* description, int /*scope*/)
{
    // The description is copied into a string, so the caller's buffer is not needed after the
    // call.
    if (Project* project = ResolveProject(handle))
        project->undo.EndBlock(std::string{TextArgument(description)});
}

void Undo_EndBlock(const char* description, int scope)
{
    Undo_EndBlock2(nullptr, description, scope);
}

void Undo_OnStateChange2(ReaProject* handle, const char* description)
{
    if (Project* project = ResolveProject(handle))
        project->undo.AddPoint(std::string{TextArgument(description)});
}

void Undo_OnStateChange(const char* description)
{
    Undo_OnStateChange2(nullptr, description);
}

void Undo_OnStateChangeEx2(ReaProject* project, const char* description, int /*scope*/,
                           int /*track*/)
{
    // The scope and track do not narrow the point; it is the same as one from Undo_OnStateChange2.
    Undo_OnStateChange2(project, description);
}

void Undo_OnStateChangeEx(const char* description, int /*scope*/, int /*track*/)
{
    Undo_OnStateChange2(nullptr, description);
}

int GetProjectStateChangeCount(ReaProject* handle)
{
    const Project* project = ResolveProject(handle);
    // An unresolved handle gives 0, which looks the same as a count of zero.
    return project ? project->StateChangeCount() : 0;
}

const ApiBindings kBindings{
    STANDIN_API(Undo_BeginBlock2),
    STANDIN_API(Undo_BeginBlock),
    STANDIN_API(Undo_EndBlock2),
    STANDIN_API(Undo_EndBlock),
    STANDIN_API(Undo_OnStateChange2),
    STANDIN_API(Undo_OnStateChange),
    STANDIN_API(Undo_OnStateChangeEx2),
    STANDIN_API(Undo_OnStateChangeEx),
    STANDIN_API(GetProjectStateChangeCount),
};

} // namespace
} // namespace standin
