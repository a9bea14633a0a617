#pragma once

#include "model/config_defaults.h"
#include "model/project/project.h"

#include <memory>
#include <vector>

namespace standin {

/// Where the arrange view looks.
struct ViewState {
    double startSeconds = 0.0;
    double pixelsPerSecond = 100.0;
    int scrollY = 0;
};

/// An open project, with what the host keeps beside its contents.
struct ProjectTab {
    Project project;
    ConfigBlock settings = DefaultProjectSettings();
    ViewState view;

    /// In whole notes.
    double midiEditorGrid = 0.25;
    bool swingGrid = false;
};

/// The open projects. There is always one, and one is active.
class ProjectTabs {
public:
    ProjectTabs(ProjectObserver& observer, ProjectLayout& layout);

    [[nodiscard]] int Count() const { return static_cast<int>(tabs_.size()); }
    [[nodiscard]] ProjectTab& Active() const { return *active_; }

    /// Null for an index that there is not.
    [[nodiscard]] ProjectTab* At(int index) const;
    [[nodiscard]] ProjectTab& TabOf(const Project& project) const;

    /// The tab of a handle that the extension passed. Null means the active one; a bad handle
    /// breaks a rule and gives null.
    [[nodiscard]] ProjectTab* ResolveTab(ReaProject* handle) const;

    /// Opens an empty project in a new tab, and activates it.
    Project& Add();
    void Activate(const Project& project);

    /// Closing the last one leaves a new, empty project.
    void Close(const Project& project);

    void ReportOpenUndoBlocks() const;

    /// Null when there is none.
    ReaProject* inLoadOrSave = nullptr;
    ReaProject* rendering = nullptr;

private:
    ProjectTab& Append();

    ProjectObserver& observer_;
    ProjectLayout& layout_;
    std::vector<std::unique_ptr<ProjectTab>> tabs_;
    ProjectTab* active_;
};

} // namespace standin
