/*
 * Copies the razor entries of all tracks into the shared paint cache, and writes them back from
 * there track by track.
 */
#include "project/razor/razor_paint_cache.h"

#include "platform/reaper/ranges.h"

#include <unordered_map>

namespace orvik {

void FillRazorPaintCache()
{
    g_RazorPaintCache.clear();
    for (MediaTrack* track : Tracks()) {
        for (RazorEntry& entry : ReadRazorEntries(track))
            g_RazorPaintCache.push_back({track, std::move(entry)});
    }
}

void RestoreRazorEditsFromPaintCache()
{
    // A write replaces all areas of a track, so its entries are gathered first; written singly,
    // only the last would remain.
    std::unordered_map<MediaTrack*, std::vector<RazorEntry>> entriesByTrack;
    for (const auto& [track, entry] : g_RazorPaintCache)
        entriesByTrack[track].push_back(entry);

    // Walking the present tracks instead of the map keeps a deleted track's handle from reaching
    // the host.
    for (MediaTrack* track : Tracks()) {
        if (const auto found = entriesByTrack.find(track); found != entriesByTrack.end())
            WriteRazorEntries(track, found->second);
    }
}

} // namespace orvik
