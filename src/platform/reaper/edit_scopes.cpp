/*
 * Ties paired host calls to object lifetime: each constructor opens an undo block or holds back
 * redrawing, and its destructor ends it.
 */
#include "platform/reaper/edit_scopes.h"

#include "platform/reaper/functions.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/host_state.h"

namespace orvik {

UndoBlock::UndoBlock(std::string description, int scopes)
    : m_description{std::move(description)}, m_scopes{scopes}, m_project{ActiveProject()}
{
    // Begin and end name the same kept project, even if another tab comes forward meanwhile.
    reaper::Undo_BeginBlock2(m_project);
}

UndoBlock::~UndoBlock()
{
    // A block that spans a drag can outlive its project.
    if (IsValid(m_project))
        reaper::Undo_EndBlock2(m_project, m_description.c_str(), m_scopes);
}

RefreshHold::RefreshHold()
{
    reaper::PreventUIRefresh(1);
}

RefreshHold::~RefreshHold()
{
    reaper::PreventUIRefresh(-1);
}

} // namespace orvik
