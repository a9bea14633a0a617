#include "api/project/effect_address.h"
#include "model/host.h"
#include "model/project/effect_catalog.h"
#include "model/project/tokens.h"

namespace standin {
namespace {

template <class Handle>
int CountEffects(Handle* handle)
{
    const auto* owner = Resolve(handle);
    return owner ? owner->effects.Count() : 0;
}

template <class Handle>
bool GetEffectName(Handle* owner, int index, char* buffer, int size)
{
    const EffectAddress address = ResolveEffect(owner, index);
    CopyToBuffer(address ? address.effect->ShownName() : "", buffer, size);
    return static_cast<bool>(address);
}

template <class Test>
int FirstEffect(const Track* track, Test test)
{
    for (int i = 0; track && i < track->effects.Count(); ++i) {
        if (test(*track->effects.At(i)))
            return i;
    }
    return -1;
}

/// A host from this version on rebuilds its list of effects when asked for the one at index -1.
constexpr double kFirstVersionWithRescan = 7.42;

/// The plug-in that answers to the name; a script also by "JS:" and its path below the effect
/// folder, which is read afresh.
// A guess: the real host is taken to load a script named by its file at once, without a rescan.
std::optional<EffectType> FindEffectToAdd(std::string_view name)
{
    if (const EffectType* type = FindInstalledEffect(name))
        return *type;
    return ReadEffectScriptByPath(Host::Current().resources.Path(), name);
}

/// `placement`: 0 only looks for the effect, a positive one adds it if it is missing, a negative
/// one always adds it, and -1000 - n puts it at index n. A container address puts it there, and is
/// what the call returns.
int TrackFX_AddByName(MediaTrack* handle, const char* name, bool inputChain, int placement)
{
    constexpr int kAtIndexZero = -1000;
    Track* track = Resolve(handle);
    const std::optional<EffectType> type = FindEffectToAdd(TextArgument(name));
    if (inputChain)
        ReportUnmodelled("the input chain");
    if (!track || !type || inputChain)
        return -1;

    if (placement >= EffectChain::kInsideContainers) {
        const ChainPlace place = track->effects.Locate(placement);
        if (!place.chain || place.chain == &track->effects)
            return -1;
        place.chain->Insert(place.position, Instantiate(*type));
        track->project->Changed(Change::Value);
        return placement;
    }
    const int existing =
        FirstEffect(track, [&](const Effect& effect) { return effect.name == type->name; });
    if (placement == 0 || (placement > 0 && existing >= 0))
        return existing;
    const int index = placement <= kAtIndexZero ? kAtIndexZero - placement : track->effects.Count();
    track->project->Changed(Change::Value);
    return track->effects.IndexOf(track->effects.Insert(index, Instantiate(*type)));
}

bool TrackFX_Delete(MediaTrack* track, int index)
{
    const EffectAddress address = ResolveEffect(track, index);
    if (!address)
        return false;
    address.chain->effects.erase(address.chain->effects.begin() +
                                 address.chain->IndexOf(*address.effect));
    address.project->Changed(Change::Geometry);
    return true;
}

int TrackFX_GetInstrument(MediaTrack* track)
{
    return FirstEffect(Resolve(track), [](const Effect& effect) { return effect.IsInstrument(); });
}

Guid* TrackFX_GetFXGUID(MediaTrack* track, int index)
{
    const EffectAddress address = ResolveEffect(track, index);
    return address ? &address.effect->guid : nullptr;
}

bool TrackFX_GetEnabled(MediaTrack* track, int index)
{
    const EffectAddress address = ResolveEffect(track, index);
    return address && !address.effect->bypassed;
}

void TrackFX_SetEnabled(MediaTrack* track, int index, bool enabled)
{
    if (const EffectAddress address = ResolveEffect(track, index)) {
        address.effect->SetBypassed(!enabled);
        address.project->Changed(Change::Value);
    }
}

void TrackFX_SetOpen(MediaTrack* track, int index, bool open)
{
    if (const EffectAddress address = ResolveEffect(track, index))
        address.effect->windowOpen = open;
}

/// `mode`: 0 hides the chain's window and 1 shows it at this effect; 2 and 3 do so for the effect's
/// own.
void TrackFX_Show(MediaTrack* track, int index, int mode)
{
    const EffectAddress address = ResolveEffect(track, index);
    if (mode == 0 && address.chain && FindLine(address.chain->header, "SHOW")) {
        SetLine(address.chain->header, "SHOW 0");
    } else if (mode == 1 && address) {
        SetLine(address.chain->header, "SHOW " + std::to_string(index + 1));
        SetLine(address.chain->header, "LASTSEL " + std::to_string(index));
    } else if (mode > 1 && address) {
        address.effect->windowOpen = mode == 3;
    }
}

/// The effect that the chain's window shows; -1 while the window is hidden.
int TrackFX_GetChainVisible(MediaTrack* handle)
{
    const Track* track = Resolve(handle);
    const Chunk* shown = track ? FindLine(track->effects.header, "SHOW") : nullptr;
    return shown ? std::max(Tokens{shown->line}.Integer(1), 0) - 1 : -1;
}

bool TrackFX_GetNamedConfigParm(MediaTrack* track, int index, const char* name, char* buffer,
                                int size)
{
    const EffectAddress address = ResolveEffect(track, index);
    if (!address)
        return false;
    if (TextArgument(name) == "container_count") {
        if (!address.effect->contents)
            return false;
        CopyToBuffer(std::to_string(address.effect->contents->Count()), buffer, size);
        return true;
    }
    const auto setting = address.effect->settings.find(TextArgument(name));
    if (setting == address.effect->settings.end())
        return false;
    CopyToBuffer(setting->second, buffer, size);
    return true;
}

bool TrackFX_SetNamedConfigParm(MediaTrack* track, int index, const char* name, const char* value)
{
    const EffectAddress address = ResolveEffect(track, index);
    if (!address)
        return false;
    address.effect->settings[std::string{TextArgument(name)}] = TextArgument(value);
    address.project->Changed(Change::Value);
    return true;
}

/// Index -1 makes a host of 7.42 or later read its effect folders again; an earlier one has no
/// effect there.
// A guess: the real host's documentation does not say what -1 does.
bool EnumInstalledFX(int index, const char** name, const char** identifier)
{
    const Host& host = Host::Current();
    if (index == -1) {
        if (host.VersionNumber() >= kFirstVersionWithRescan)
            RescanEffectScripts(host.resources.Path());
        return false;
    }
    const EffectType* type = ElementAt(InstalledEffects(), index);
    if (!type)
        return false;
    SetOutput(name, type->name.c_str());
    SetOutput(identifier, type->file.c_str());
    return true;
}

const ApiBindings kBindings{
    STANDIN_API(TrackFX_AddByName),
    STANDIN_API(TrackFX_Delete),
    STANDIN_API(TrackFX_GetInstrument),
    STANDIN_API(TrackFX_GetFXGUID),
    STANDIN_API(TrackFX_GetEnabled),
    STANDIN_API(TrackFX_SetEnabled),
    STANDIN_API(TrackFX_SetOpen),
    STANDIN_API(TrackFX_Show),
    STANDIN_API(TrackFX_GetChainVisible),
    STANDIN_API(TrackFX_GetNamedConfigParm),
    STANDIN_API(TrackFX_SetNamedConfigParm),
    STANDIN_API(EnumInstalledFX),
    STANDIN_API_AS(TrackFX_GetCount, CountEffects<MediaTrack>),
    STANDIN_API_AS(TakeFX_GetCount, CountEffects<MediaItem_Take>),
    STANDIN_API_AS(TrackFX_GetFXName, GetEffectName<MediaTrack>),
    STANDIN_API_AS(TakeFX_GetFXName, GetEffectName<MediaItem_Take>),
};

} // namespace
} // namespace standin
