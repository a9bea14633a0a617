/*
 * Looks up each current item in a set of the earlier pointers, which are only compared and never
 * followed, so deleted items do no harm.
 */
#include "project/items/item_selection.h"

#include "platform/reaper/functions.h"
#include "project/items/all_items.h"

#include <unordered_set>

namespace orvik {

void SelectItemsAddedSinceSnapshot(const std::vector<MediaItem*>& snapshot)
{
    const std::unordered_set<MediaItem*> before{snapshot.begin(), snapshot.end()};
    for (MediaItem* item : CollectAllItems())
        reaper::SetMediaItemSelected(item, !before.contains(item));
}

} // namespace orvik
