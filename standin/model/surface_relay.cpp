/*
 * Turns a project's change callbacks into calls on the registered control surfaces, and drops
 * those of a project that is not the active one. Track properties go out through slots of their
 * own, with the value passed directly. Sends and effect parameters share the extended slot, which
 * takes addresses.
 */
#include "model/surface_relay.h"

#include "model/host.h"

namespace standin {
namespace {

// The calls of a surface's `Extended`. Each takes the track, an index and a value, the last two by
// address.
constexpr int kSendVolumeCall = 0x10005;
constexpr int kSendPanCall = 0x10006;
constexpr int kEffectParameterCall = 0x10008;

// Takes the track, the address of an item's index or null, and the address of the effect's index.
constexpr int kLastTouchedEffectCall = 0x1000A;

constexpr int kEffectIndexShift = 16;

} // namespace

void SurfaceRelay::OnTrackListChanged(Project& project)
{
    if (IsActive(project))
        host_.surfaces.Notify(SurfaceSlot::TrackListChange);
}

void SurfaceRelay::OnTrackChanged(Track& track, TrackProperty property)
{
    if (!IsActive(track.OwningProject()))
        return;

    // The type of the value becomes part of the called function's signature, so the comparisons
    // with 0 below matter: they make the argument a bool.
    const auto tell = [&](SurfaceSlot slot, auto value) {
        host_.surfaces.Notify(slot, track.Handle(), value);
    };
    switch (property) {
    case TrackProperty::Volume: tell(SurfaceSlot::Volume, track.volume); break;
    case TrackProperty::Pan: tell(SurfaceSlot::Pan, track.pan); break;
    case TrackProperty::Mute: tell(SurfaceSlot::Mute, track.muted); break;
    case TrackProperty::Selected: tell(SurfaceSlot::Selected, track.selected != 0); break;
    case TrackProperty::Solo: tell(SurfaceSlot::Solo, track.solo != 0); break;
    case TrackProperty::RecordArm: tell(SurfaceSlot::RecordArm, track.recordArmed != 0); break;
    case TrackProperty::Title: tell(SurfaceSlot::TrackTitle, track.name.c_str()); break;
    case TrackProperty::AutomationMode:
        host_.surfaces.Notify(SurfaceSlot::AutomationMode, track.automationMode);
        break;
    }
}

void SurfaceRelay::OnSendChanged(Send& send, SendProperty property)
{
    if (!IsActive(send.source->OwningProject()))
        return;

    const bool isVolume = property == SendProperty::Volume;
    // The surfaces get the addresses of these locals, which end with this call.
    int index = send.SurfaceIndex();
    double value = isVolume ? send.volume : send.pan;
    host_.surfaces.NotifyExtended(isVolume ? kSendVolumeCall : kSendPanCall, send.source->Handle(),
                                  &index, &value);
}

void SurfaceRelay::OnEffectParameterChanged(Track& track, int effect, int parameter,
                                            double normalized)
{
    if (!IsActive(track.OwningProject()))
        return;

    host_.surfaces.NotifyExtended(kLastTouchedEffectCall, track.Handle(), nullptr, &effect);
    // The effect takes the bits from 16 up and the parameter those below: effect 2 and parameter 5
    // give 0x20005. A parameter above 0xFFFF would run into the effect's bits.
    int index = effect << kEffectIndexShift | parameter;
    host_.surfaces.NotifyExtended(kEffectParameterCall, track.Handle(), &index, &normalized);
}

bool SurfaceRelay::IsActive(const Project& project) const
{
    return &project == &host_.ActiveProject();
}

} // namespace standin
