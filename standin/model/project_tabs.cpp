/*
 * Keeps the open projects, each in a tab of its own on the heap, so that active_ and references to
 * a project stay good while the vector grows or shrinks around them. New tabs come from Append,
 * which ties them to the shared observer and layout, and a change of the active tab goes through
 * Activate, which tells the observer.
 */
#include "model/project_tabs.h"

#include "model/rules.h"

#include <algorithm>
#include <stdexcept>

namespace standin {
namespace {

void ReportOpenUndoBlock(const Project& project)
{
    if (project.undo.OpenBlocks() > 0)
        BreakRule("an undo block was left open");
}

} // namespace

// Append uses the other members, so active_ has to stay declared after them.
ProjectTabs::ProjectTabs(ProjectObserver& observer, ProjectLayout& layout)
    : observer_{observer}, layout_{layout}, active_{&Append()}
{}

ProjectTab* ProjectTabs::At(int index) const
{
    return index >= 0 && index < Count() ? tabs_[index].get() : nullptr;
}

ProjectTab& ProjectTabs::TabOf(const Project& project) const
{
    for (const auto& tab : tabs_) {
        if (&tab->project == &project)
            return *tab;
    }
    throw std::logic_error{"the project is not open in the host"};
}

ProjectTab* ProjectTabs::ResolveTab(ReaProject* handle) const
{
    if (!handle)
        return active_;
    const Project* project = Resolve(handle);
    return project ? &TabOf(*project) : nullptr;
}

Project& ProjectTabs::Add()
{
    Project& project = Append().project;
    Activate(project);
    return project;
}

void ProjectTabs::Activate(const Project& project)
{
    active_ = &TabOf(project);
    observer_.OnTrackListChanged(active_->project);
}

void ProjectTabs::Close(const Project& project)
{
    const ProjectTab* closing = &TabOf(project);
    ReportOpenUndoBlock(project);
    // Appended before the erase, so that there is a tab left to activate.
    if (Count() == 1)
        Append();

    // Asked before the erase, which destroys the tab and with it `project`.
    const bool wasActive = active_ == closing;
    std::erase_if(tabs_, [closing](const auto& tab) { return tab.get() == closing; });
    if (wasActive)
        Activate(tabs_.back()->project);
}

void ProjectTabs::ReportOpenUndoBlocks() const
{
    for (const auto& tab : tabs_)
        ReportOpenUndoBlock(tab->project);
}

ProjectTab& ProjectTabs::Append()
{
    ProjectTab& tab = *tabs_.emplace_back(std::make_unique<ProjectTab>());
    tab.project.observer = &observer_;
    tab.project.layout = &layout_;
    return tab;
}

} // namespace standin
