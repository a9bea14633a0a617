#include "live_import/import_hook.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/console.h"
#include "core/track_list_hold.h"
#include "live_import/conversion.h"
#include "live_import/import_budget.h"
#include "live_import/import_report.h"
#include "live_import/import_state.h"
#include "live_import/set_file.h"
#include "platform/reaper/boundary.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/interfaces.h"

#include <fstream>
#include <memory>
#include <utility>

namespace orvik::live {
namespace {

constexpr int kOldestVersion = 9;
constexpr int kNewestVersion = 12;

constexpr const char* kProjectOpening = "<REAPER_PROJECT 0.1";
constexpr const char* kProjectClosing = ">";

constexpr const char* kUnreadable = "ParserNot loaded";
constexpr const char* kTooLarge = "The set is too large to import.";
constexpr const char* kNoLiveSet = "\nError: <Ableton><LiveSet> not found in XML.";

WindowSteps g_WindowSteps;
std::unique_ptr<ImportState> g_PendingImport;

/// An import whose deferred steps never came still tells what it left out.
void DropPendingImport()
{
    if (const std::unique_ptr<ImportState> state = std::move(g_PendingImport))
        PrintImportReport(*state);
}

int Fail(const char* message)
{
    PrintToConsole(message);
    return kNotLoaded;
}

/// The user is told here, so the host is given an empty project in place of a failure.
int RefuseVersion(int version, ProjectStateContext& project)
{
    constexpr int kOkOnly = 0;
    project.AddLine(kProjectOpening);
    project.AddLine(kProjectClosing);
    reaper::ShowMessageBox(fmt::format("ALS version {} is not supported.", version).c_str(),
                           "Version Not Supported", kOkOnly);
    RunCommand(HostCommand::CloseAllProjects);
    return kLoaded;
}

int LoadFile(std::string_view path, ProjectStateContext& project)
{
    if (!FileExists(path))
        return kNotLoaded;
    DropPendingImport();
    std::ifstream file{*PathFromUtf8(path), std::ios::binary};
    SetFileText read = ReadSetFile(file);
    if (!read.text)
        return Fail(read.isTooLarge ? kTooLarge : kUnreadable);
    return LoadLiveSetText(std::move(*read.text), path, project);
}

bool WantAlsFile(const char* path)
{
    constexpr std::string_view kExtension = ".als";
    const std::string_view name = TextOrEmpty(path);
    return name.size() > kExtension.size() &&
           EqualsIgnoringCase(name.substr(name.size() - kExtension.size()), kExtension);
}

const char* EnumAlsExtensions(int index, char** description)
{
    static char setFiles[] = "Live Set Files";
    if (description)
        *description = index == 0 ? setFiles : nullptr;
    return index == 0 ? "ALS" : nullptr;
}

int LoadLiveSet(const char* path, ProjectStateContext* project)
{
    return Guarded("opening a Live set", kNotLoaded,
                   [&] { return project ? LoadFile(TextOrEmpty(path), *project) : kNotLoaded; });
}

reaper::ProjectImportRecord g_ImportHook{
    .wantsFile = WantAlsFile, .enumerateExtensions = EnumAlsExtensions, .load = LoadLiveSet};

} // namespace

const reaper::ProjectImportRecord* PrepareImportHook(WindowSteps windowSteps)
{
    g_WindowSteps = windowSteps;
    return &g_ImportHook;
}

int LoadLiveSetText(std::string xml, std::string_view setPath, ProjectStateContext& project)
{
    DropPendingImport();
    auto state = std::make_unique<ImportState>(std::move(xml), setPath, g_WindowSteps);
    const LiveSet& set = state->set;
    if (!set.IsWellFormed())
        return Fail(set.IsTooLarge() ? kTooLarge : kUnreadable);
    if (set.Root() && (set.MajorVersion() < kOldestVersion || set.MajorVersion() > kNewestVersion))
        return RefuseVersion(set.MajorVersion(), project);
    if (!set.Contents())
        return Fail(kNoLiveSet);
    // Refused before the first line, which makes the host give up the project that was open.
    if (!PlanWithinBudget(*state))
        return Fail(kTooLarge);

    // The project's text is only a frame: what is in it is built through the host's functions.
    const TrackListHold hold;
    project.AddLine(kProjectOpening);
    ApplyTempoMap(state->tempo);
    project.AddLine(kProjectClosing);
    ConvertLiveSet(*state);

    g_PendingImport = std::move(state);
    return kLoaded;
}

const ImportState* PendingImport()
{
    return g_PendingImport.get();
}

void RunDeferredImportSteps()
{
    // Taken out first: a step that fails must not run again, and one that shows a box lets the
    // next tick in.
    if (const std::unique_ptr<ImportState> state = std::move(g_PendingImport))
        FinishConversion(*state);
}

} // namespace orvik::live
