/*
 * Walks the whole tree of the set's master track and hands each plug-in element to
 * `LoadExternalPlugin`, with the host's master as the target. Document order decides the order of
 * the effects.
 */
#include "live_import/master_plugins.h"

#include "live_import/external_plugin.h"
#include "platform/reaper/functions.h"

namespace orvik::live {
namespace {

/// The next element in document order below `root`, without recursion: racks nest deeply.
pugi::xml_node NextInside(pugi::xml_node root, pugi::xml_node node)
{
    if (const pugi::xml_node child = node.first_child())
        return child;
    // Climbing stops at `root`, so the walk never strays into the elements after it.
    for (; node && node != root; node = node.parent()) {
        if (const pugi::xml_node sibling = node.next_sibling())
            return sibling;
    }
    return {};
}

} // namespace

void ImportMasterTrackAutomation(ImportState& state)
{
    const pugi::xml_node master = state.set.MasterTrack();
    MediaTrack* track = reaper::GetMasterTrack(nullptr);
    if (!master || !track)
        return;
    const TrackAutomation automation{state.set.MajorVersion(), master};
    const DeviceTarget target{state, track, automation};
    // Must be set before the first load: with 2 effects already there, the path is {2} and the
    // next one goes to 3.
    state.containerPath.assign(1, reaper::TrackFX_GetCount(track));
    for (pugi::xml_node node = NextInside(master, master); node; node = NextInside(master, node)) {
        const std::string_view kind = node.name();
        if (node.type() == pugi::node_element &&
            (kind == "PluginDevice" || kind == "AuPluginDevice"))
            LoadExternalPlugin(target, node);
    }
}

} // namespace orvik::live
