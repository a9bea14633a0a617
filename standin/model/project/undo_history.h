#pragma once

#include <string>
#include <vector>

namespace standin {

class Project;

/// A project's undo points.
class UndoHistory {
public:
    explicit UndoHistory(Project& project) : project_(project) {}

    /// From now on each point keeps the project's text, so that `Undo` and `Redo` restore it. That
    /// costs time in proportion to the project, so without this call points are only names.
    void KeepSnapshots();

    /// Forgets all points, as when a project is opened.
    void Clear();

    /// Inside a block this adds nothing: the outermost block makes the one point.
    void AddPoint(std::string description);
    void BeginBlock() { ++openBlocks_; }
    /// Breaks a rule when no block is open.
    void EndBlock(std::string description);
    [[nodiscard]] int OpenBlocks() const { return openBlocks_; }

    /// The descriptions of the points that can be undone, oldest first.
    [[nodiscard]] std::vector<std::string> Descriptions() const;
    /// Null when there is nothing to undo or redo.
    [[nodiscard]] const std::string* NextUndo() const;
    [[nodiscard]] const std::string* NextRedo() const;

    /// False when there is no such point, or no snapshot of it.
    bool Undo();
    bool Redo();

    /// A guess: the host may make every item anew when it goes to an undo point, so that the old
    /// handles are gone. Off, items with the same identity keep their handles.
    bool renewsItemHandles = false;

private:
    struct Point {
        std::string description;
        std::string snapshot;
    };

    bool GoTo(std::size_t point);

    Project& project_;
    /// The first stands for the state before any point.
    std::vector<Point> points_{1};
    std::size_t current_ = 0;
    int openBlocks_ = 0;
    bool keepsSnapshots_ = false;
};

} // namespace standin
