/*
 * Adds effects to a track at the place that the state's container path names, and keeps that path
 * in step with what the host accepted. Both public placing functions go through Place, which moves
 * the path on, turns it into a host index and moves it back on failure. Counting is separate:
 * callers report an effect through CountAddedEffect.
 */
#include "live_import/effect_placement.h"

#include "live_import/fx_lookup.h"
#include "live_import/helper_scripts.h"
#include "platform/reaper/functions.h"

namespace orvik::live {
namespace {

constexpr bool kRecordInputChain = false;

int g_FxNumber = 0;

std::optional<PlacedEffect> AddAt(const DeviceTarget& target, std::string_view name, int fx)
{
    const int added =
        reaper::TrackFX_AddByName(target.track, std::string{name}.c_str(), kRecordInputChain, fx);
    if (added < 0)
        return std::nullopt;
    // The host's answer is the index only in the track's own chain; inside a container the effect
    // keeps the address it was asked for.
    return PlacedEffect{.fx = IsAtTopLevel(target.state) ? added : fx, .added = added};
}

std::optional<PlacedEffect> Place(const DeviceTarget& target, std::string_view name,
                                  const HelperScript* script)
{
    // The path's last number counts from 1 once advanced: {2, 0} becomes {2, 1}, the first place
    // in that container.
    AdvanceContainerPath(target.state);
    const int fx = ContainerFxIndex(target.track, target.state.containerPath);
    std::optional<PlacedEffect> placed = fx == kNoIndex ? std::nullopt : AddAt(target, name, fx);
    // Without an index no script is written, since there is no place to add it.
    if (!placed && script && fx != kNoIndex) {
        WriteHelperScript(target.state, *script);
        RefreshInstalledFxList(target.state);
        placed = AddAt(target, name, fx);
        // A host that could not be made to rescan (one before 7.42 whose effect browser is
        // closed) still loads the script by its file.
        if (!placed)
            placed = AddAt(target, ScriptFileName(*script), fx);
    }
    if (!placed)
        StepContainerPathBack(target.state);
    return placed;
}

} // namespace

std::optional<PlacedEffect> PlaceEffect(const DeviceTarget& target, std::string_view name)
{
    return Place(target, name, nullptr);
}

std::optional<PlacedEffect> PlaceHelperEffect(const DeviceTarget& target,
                                              const HelperScript& script)
{
    return Place(target, script.addedAs, &script);
}

std::string EffectName(MediaTrack* track, int fx)
{
    // Zeroed, so a call that writes nothing gives an empty name.
    char name[256]{};
    reaper::TrackFX_GetFXName(track, fx, name, sizeof name);
    return name;
}

int FxNumber()
{
    return g_FxNumber;
}

void CountAddedEffect()
{
    ++g_FxNumber;
}

bool IsAtTopLevel(const ImportState& state)
{
    return state.containerPath.size() == 1;
}

void AdvanceContainerPath(ImportState& state)
{
    if (state.containerPath.empty())
        state.containerPath.push_back(0);
    ++state.containerPath.back();
}

void StepContainerPathBack(ImportState& state)
{
    if (!state.containerPath.empty() && state.containerPath.back() > 0)
        --state.containerPath.back();
}

} // namespace orvik::live
