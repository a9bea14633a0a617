/*
 * Keeps a list of undo points and an index to the current one, and goes to a point by reading the
 * project text stored with it. Point 0 has no description and is the state before the first named
 * point, so undo ends there. Entries behind the current index are the ones that can be redone.
 */
#include "model/project/undo_history.h"

#include "model/project/project.h"
#include "model/project/project_text.h"
#include "model/rules.h"

namespace standin {

void UndoHistory::KeepSnapshots()
{
    keepsSnapshots_ = true;
    points_[current_].snapshot = ProjectText(project_);
}

void UndoHistory::Clear()
{
    points_.assign(1, {});
    current_ = 0;
    if (keepsSnapshots_)
        KeepSnapshots();
}

void UndoHistory::AddPoint(std::string description)
{
    if (openBlocks_ > 0)
        return;
    // Drops the points that could be redone: at point 1 of 0 to 2, this leaves 0 and 1, and the
    // new one becomes 2.
    points_.resize(++current_);
    points_.push_back(
        {std::move(description), keepsSnapshots_ ? ProjectText(project_) : std::string{}});
    project_.Changed(Change::Value);
}

void UndoHistory::EndBlock(std::string description)
{
    if (openBlocks_ == 0) {
        BreakRule("The undo block \"" + description + "\" was ended without having been begun");
        return;
    }
    // Must come before `AddPoint`, which does nothing while a block is open. An inner block's
    // description is therefore dropped.
    --openBlocks_;
    AddPoint(std::move(description));
}

std::vector<std::string> UndoHistory::Descriptions() const
{
    std::vector<std::string> descriptions;
    for (std::size_t i = 1; i <= current_; ++i)
        descriptions.push_back(points_[i].description);
    return descriptions;
}

const std::string* UndoHistory::NextUndo() const
{
    return current_ > 0 ? &points_[current_].description : nullptr;
}

const std::string* UndoHistory::NextRedo() const
{
    return current_ + 1 < points_.size() ? &points_[current_ + 1].description : nullptr;
}

bool UndoHistory::Undo()
{
    return NextUndo() && GoTo(current_ - 1);
}

bool UndoHistory::Redo()
{
    return NextRedo() && GoTo(current_ + 1);
}

bool UndoHistory::GoTo(std::size_t point)
{
    // Parsing comes first, so a bad snapshot changes nothing.
    const std::optional<Chunk> snapshot = ParseChunk(points_[point].snapshot);
    if (!snapshot)
        return false;
    current_ = point;
    // With the items gone, reading finds none to reuse and makes each anew.
    if (renewsItemHandles) {
        for (const auto& track : project_.Tracks())
            track->items.clear();
        project_.Changed();
    }
    return ReadProject(project_, *snapshot);
}

} // namespace standin
