#pragma once

#include "base/scope.h"
#include "platform/reaper/types.h"

#include <string>

namespace orvik {

/// Which parts of the project an undo point records.
enum UndoScope : int {
    kUndoEverything = -1,
    kUndoTracks = 1,
    kUndoEffects = 2,
    kUndoItems = 4,
    kUndoProjectSettings = 8,
};

/// Gathers the edits made while it lives into one undo point of the project that was active first.
class [[nodiscard]] UndoBlock : Pinned {
public:
    /// `scopes` is a mask of `UndoScope` values.
    explicit UndoBlock(std::string description, int scopes = kUndoEverything);
    ~UndoBlock();

    /// For an edit whose name is known only once it is done.
    void SetDescription(std::string description) { m_description = std::move(description); }

private:
    std::string m_description;
    int m_scopes;
    ReaProject* m_project;
};

/// Keeps the host from redrawing while it lives. Holds nest.
class [[nodiscard]] RefreshHold : Pinned {
public:
    RefreshHold();
    ~RefreshHold();
};

} // namespace orvik
