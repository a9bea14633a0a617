/*
 * Opens, imports and saves the active project and steps through its undo history, with the
 * registered "projectconfig" hooks taking part. Project text goes through ParseProject and then
 * Load, which replaces the contents of the active tab in place. A file that a "projectimport" hook
 * wants gets there by way of a StateContext that the hook fills. Opening, saving, undo and redo
 * each hold a LoadOrSave while they run the config hooks.
 */
#include "model/project_files.h"

#include "model/files.h"
#include "model/host.h"
#include "model/project/project_text.h"
#include "model/setting_lines.h"
#include "model/state_context.h"
#include "platform/reaper/records.h"

#include <utility>

namespace standin {
namespace {

using ConfigHooks = reaper::ProjectConfigRecord*;
using Importer = reaper::ProjectImportRecord*;

constexpr const char* kConfigKey = "projectconfig";
constexpr std::string_view kProjectKeyword = "<REAPER_PROJECT";

/// Marks the active project as the one being loaded or saved.
class LoadOrSave {
public:
    // The handle found here is put back at the end, so scopes may nest: when an inner one ends,
    // the outer one's handle is in place again, not null.
    explicit LoadOrSave(Host& host)
        : tabs_{host.Projects()},
          outer_{std::exchange(tabs_.inLoadOrSave, host.ActiveProject().Handle())}
    {}
    ~LoadOrSave() { tabs_.inLoadOrSave = outer_; }
    LoadOrSave(const LoadOrSave&) = delete;
    LoadOrSave& operator=(const LoadOrSave&) = delete;

private:
    // Declared before outer_, whose initializer already writes through it.
    ProjectTabs& tabs_;
    ReaProject* outer_;
};

void AnnounceLoad(Host& host, bool isUndo)
{
    host.registrations.ForEach<ConfigHooks>(kConfigKey, [&](ConfigHooks hooks) {
        if (hooks->beginLoad)
            hooks->beginLoad(isUndo, hooks);
    });
}

/// A hook that claims a line saves it again itself.
bool IsClaimed(Host& host, const Chunk& entry)
{
    // The first hook to claim the entry ends the walk. Each hook gets its own context over what
    // follows the entry's first line, so one that reads and declines takes nothing from the next.
    // For the line "<FOO 1", six characters and the line break are skipped, and the rest starts at
    // offset 7.
    return host.registrations.AnyOf<ConfigHooks>(kConfigKey, [&](ConfigHooks hooks) {
        StateContext rest{ChunkText(entry).substr(entry.line.size() + 1)};
        return hooks->processLine && hooks->processLine(entry.line.c_str(), &rest, false, hooks);
    });
}

void Load(Host& host, const Chunk& contents, std::string path)
{
    ProjectTab& tab = host.Projects().Active();
    Project& project = tab.project;
    AnnounceLoad(host, false);

    // Emptied first, so that no handle of the old project stays good.
    project.path = std::move(path);
    ReadProject(project, Chunk{project.openingLine});
    ReadProject(project, contents);
    // A claimed line left here would be saved twice, once with the project and once by its hook.
    for (Lines* lines : {&project.header, &project.trailer})
        std::erase_if(*lines, [&](const Chunk& entry) { return IsClaimed(host, entry); });
    // Works from the header, so the new contents must be in by now.
    ReadSettingLines(tab);
    project.undo.Clear();
    host.GetDisplay().Invalidate();
}

std::optional<Chunk> ParseProject(std::string_view text)
{
    std::optional<Chunk> contents = ParseChunk(text);
    return contents && contents->Keyword() == kProjectKeyword ? std::move(contents) : std::nullopt;
}

// What the importer builds through the host's functions stays, as long as its text is only the
// frame.
OpenResult Import(Host& host, Importer importer, const std::string& path)
{
    const LoadOrSave loading{host};
    StateContext context;
    GiveWayOnFirstLine(host, context);
    if (importer->load(path.c_str(), &context) != 0)
        return OpenResult::Refused;

    const std::optional<Chunk> contents = ParseProject(context.Text());
    if (!contents)
        return OpenResult::Refused;
    // The path stays empty, so the project does not take the imported file for its own.
    if (!contents->children.empty())
        Load(host, *contents, {});
    return OpenResult::Opened;
}

bool StepHistory(Host& host, const std::string* next, bool (UndoHistory::*step)())
{
    // Checked before the hooks are told, so that an empty history announces no load.
    if (!next)
        return false;
    const LoadOrSave loading{host};
    AnnounceLoad(host, true);
    return (host.ActiveProject().undo.*step)();
}

} // namespace

// A guess: the old project gives way when the importer writes its first line.
void GiveWayOnFirstLine(Host& host, StateContext& context)
{
    // Holds a reference to the host, which must outlive the context. The chunk has no children, so
    // Load leaves an empty project without a path.
    context.beforeFirstLine = [&host] { Load(host, Chunk{Project{}.openingLine}, {}); };
}

OpenResult OpenProject(Host& host, const std::filesystem::path& file)
{
    const std::string path = Utf8FromPath(file);
    Importer importer = nullptr;
    const bool wanted =
        host.registrations.AnyOf<Importer>("projectimport", [&](Importer candidate) {
            // Set for each candidate asked. As the walk ends at the first yes, it then holds the
            // hook that agreed: if the second of three wants the file, the third is not asked.
            importer = candidate;
            return candidate->wantsFile(path.c_str());
        });
    if (wanted)
        return Import(host, importer, path);

    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text)
        return OpenResult::Unreadable;
    return OpenProjectText(host, *text, path) ? OpenResult::Opened : OpenResult::NotAProject;
}

bool OpenProjectText(Host& host, std::string_view text, std::string path)
{
    // Parsed before anything is touched, so text that is no project leaves the active one as it
    // was.
    const std::optional<Chunk> contents = ParseProject(text);
    if (!contents)
        return false;
    const LoadOrSave loading{host};
    Load(host, *contents, std::move(path));
    return true;
}

std::string SavedProjectText(Host& host)
{
    const LoadOrSave saving{host};
    // The frame gives the hooks' lines a parent to be parsed under. Its children alone are taken
    // over below; if the text does not parse, nothing is added.
    StateContext added{"<ADDED\n"};
    host.registrations.ForEach<ConfigHooks>(kConfigKey, [&](ConfigHooks hooks) {
        if (hooks->save)
            hooks->save(&added, false, hooks);
    });

    // Must come before WriteProject, as it updates the header lines of the open project itself,
    // not of a copy.
    WriteSettingLines(host.Projects().Active());
    Chunk contents = WriteProject(host.ActiveProject());
    Append(contents.children, ParseChunk(added.Text()).value_or(Chunk{}).children);
    return IndentedText(contents);
}

bool SaveProject(Host& host, const std::filesystem::path& file)
{
    if (!WriteWholeFile(file, SavedProjectText(host)))
        return false;
    // A failed write keeps the old path.
    host.ActiveProject().path = Utf8FromPath(file);
    return true;
}

bool UndoLastStep(Host& host)
{
    return StepHistory(host, host.ActiveProject().undo.NextUndo(), &UndoHistory::Undo);
}

bool RedoLastStep(Host& host)
{
    return StepHistory(host, host.ActiveProject().undo.NextRedo(), &UndoHistory::Redo);
}

} // namespace standin
