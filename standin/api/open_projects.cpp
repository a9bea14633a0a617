/*
 * Answers which projects are open, what they are called and whether they play. `ProjectAt` turns
 * an index into a project, with two special indexes beside those of the tabs; functions that take
 * a handle go through `ResolveTab` instead. Transport state is held once per host, not per
 * project.
 */
#include "api/binding.h"
#include "model/files.h"
#include "model/host.h"

namespace standin {
namespace {

constexpr int kActiveProject = -1;
constexpr int kRenderingProject = 0x40000000;

const Project* ProjectAt(int index)
{
    ProjectTabs& tabs = Host::Current().Projects();
    // Handled before the tabs, since the rendering project is found by its own handle and not by a
    // tab index.
    if (index == kRenderingProject)
        return Find(tabs.rendering);
    const ProjectTab* tab = index == kActiveProject ? &tabs.Active() : tabs.At(index);
    return tab ? &tab->project : nullptr;
}

ReaProject* EnumProjects(int index, char* path, int size)
{
    const Project* project = ProjectAt(index);
    // An index without a project still empties the buffer, so the caller does not read old text
    // there.
    CopyToBuffer(project ? project->path.c_str() : "", path, size);
    return HandleOf(project);
}

ReaProject* GetCurrentProjectInLoadSave()
{
    return Host::Current().Projects().inLoadOrSave;
}

void GetProjectName(ReaProject* project, char* buffer, int size)
{
    const ProjectTab* tab = Host::Current().Projects().ResolveTab(project);
    // The name is the last part of the path with its extension: "songs/demo.rpp" gives "demo.rpp".
    // A project without a path gives an empty name.
    CopyToBuffer(tab ? Utf8FromPath(PathFromUtf8(tab->project.path).filename()) : "", buffer, size);
}

int GetPlayState()
{
    return Host::Current().transport.State();
}

/// Only the active project plays.
int GetPlayStateEx(ReaProject* project)
{
    const ProjectTabs& tabs = Host::Current().Projects();
    // A handle that resolves to no tab gives null, which differs from the active tab's address,
    // and so reads as stopped.
    return tabs.ResolveTab(project) == &tabs.Active() ? GetPlayState() : 0;
}

double GetPlayPosition()
{
    return Host::Current().transport.Position();
}

const ApiBindings kBindings{
    STANDIN_API(EnumProjects),   STANDIN_API(GetCurrentProjectInLoadSave),
    STANDIN_API(GetProjectName), STANDIN_API(GetPlayState),
    STANDIN_API(GetPlayStateEx), STANDIN_API(GetPlayPosition),
};

} // namespace
} // namespace standin
