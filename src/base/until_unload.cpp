#include "base/until_unload.h"

namespace orvik {
namespace {

detail::UnloadListNode* g_Newest = nullptr;

} // namespace

void detail::UnloadListNode::Hold(void* object, Deleter deleter)
{
    // A constructor that pumps messages can have come back here and filled the node meanwhile.
    Drop();
    m_object = object;
    m_deleter = deleter;
    m_older = std::exchange(g_Newest, this);
}

void detail::UnloadListNode::Drop()
{
    if (!m_object)
        return;
    UnloadListNode** link = &g_Newest;
    while (*link != this)
        link = &(*link)->m_older;
    *link = m_older;
    m_deleter(std::exchange(m_object, nullptr));
}

void DropInstalledObjects()
{
    while (g_Newest)
        g_Newest->Drop();
}

} // namespace orvik
