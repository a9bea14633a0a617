/*
 * Ties four command ids to undo, redo and the adding and closing of project tabs; closing looks up
 * the active project when the command runs.
 */
#include "model/host.h"
#include "model/project_files.h"

namespace standin {
namespace {

constexpr int kUndo = 40029;
constexpr int kRedo = 40030;
constexpr int kNewProjectTab = 40859;
constexpr int kCloseProjectTab = 40860;

const CommandTable kCommands{
    {.id = kUndo, .effect = UndoLastStep},
    {.id = kRedo, .effect = RedoLastStep},
    {.id = kNewProjectTab, .effect = [](Host& host) { host.Projects().Add(); }},
    {.id = kCloseProjectTab,
     .effect = [](Host& host) { host.Projects().Close(host.ActiveProject()); }},
};

} // namespace
} // namespace standin
