#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Opening and saving the active project, with the extension's hooks taking part. As in the real
// host, a project that is opened takes over the tab and its handle.

namespace standin {

class Host;
class StateContext;

enum class OpenResult {
    Opened,
    Unreadable,
    /// Neither project text nor a file that an import hook wants.
    NotAProject,
    /// An import hook wanted it, and failed.
    Refused,
};

OpenResult OpenProject(Host& host, const std::filesystem::path& file);

/// Makes the context that an import hook writes to replace the active project as it begins, as
/// opening a file through the hook does.
void GiveWayOnFirstLine(Host& host, StateContext& context);

/// `path` is where the project is to believe that it lies, in UTF-8. False for what is not a
/// project.
bool OpenProjectText(Host& host, std::string_view text, std::string path = {});

/// As it would be saved.
[[nodiscard]] std::string SavedProjectText(Host& host);
bool SaveProject(Host& host, const std::filesystem::path& file);

/// Tells the hooks of an undo state, as of any load. False when there is no step to take.
bool UndoLastStep(Host& host);
bool RedoLastStep(Host& host);

} // namespace standin
