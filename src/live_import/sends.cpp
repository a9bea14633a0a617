/*
 * Carries Live's track sends over to REAPER in two stages. Reading a mixer yields plain records of
 * level, return index and automation events; later, once tracks exist and groups are nested, those
 * records become post-fader sends with a volume and, where automated, an envelope. Both the fixed
 * level and the envelope are scaled by the volumes of the folders around the source track.
 * Creating a send and testing whether one is possible are shared with the side-chain code.
 */
#include "live_import/sends.h"

#include "live_import/values.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/routing.h"

#include <algorithm>

namespace orvik::live {
namespace {

/// Live's sends go no lower than -70 dB, which stands for off.
constexpr double kInaudibleLevel = 0.001;
// Stands in for a folder at zero volume, whose gain has no finite logarithm, so that the sum over
// nested folders stays finite.
constexpr double kSilentFolderDecibels = -200.0;

/// In Live a group's fader also turns down the sends of its members; a folder's does not. However
/// many loud groups a set nests, a send goes no higher than a fader can.
double SendGain(double level, double parentDecibels)
{
    // Adding decibels multiplies gains: a level of 0.5 under a group at about -6 dB comes to about
    // 0.25.
    return std::min(DecibelsToGain(GainToDecibels(kSendGain.Clamp(level)) + parentDecibels),
                    kFaderTopGain);
}

void WriteSendEnvelope(TrackEnvelope* envelope, pugi::xml_node events, double parentDecibels)
{
    if (!envelope)
        return;
    ActivateAndArm(envelope);
    WriteEnvelopePoints(envelope, events,
                        [=](pugi::xml_node event) -> std::optional<AutomationPoint> {
                            if (event.name() != std::string_view{"FloatEvent"})
                                return std::nullopt;
                            AutomationPoint point = ReadCurvePoint(event);
                            point.value = SendGain(point.value, parentDecibels);
                            return point;
                        });
}

void ApplySend(ImportState& state, MediaTrack* source, const LiveSendInfo& info)
{
    // No lower bound is needed, as `CollectTrackSends` counts indices up from 0.
    if (info.returnIndex >= std::ssize(state.returnTracks)) {
        state.Log("\nWARN: Could not find REAPER track for Live Return Index: {}",
                  info.returnIndex);
        return;
    }
    // A send that rests at silence is still made when it has events, since these may raise it.
    const bool isAutomated = info.events.first_child();
    if (info.level <= kInaudibleLevel && !isAutomated)
        return;

    MediaTrack* returnTrack = state.tracks[state.returnTracks[info.returnIndex].hostIndex].track;
    const std::optional<TrackSend> send = CreateSend(source, returnTrack, SendMode::PostFader);
    if (!send)
        return;
    // Read from the host at this moment, so the folders must already be nested and have their
    // volumes.
    const double parentDecibels = ParentChainVolumeDb(source);
    send->Set("D_VOL", SendGain(info.level, parentDecibels));
    if (isAutomated)
        WriteSendEnvelope(send->VolumeEnvelope(), info.events, parentDecibels);
}

} // namespace

void TrackSend::Set(const char* name, double value) const
{
    reaper::SetTrackSendInfo_Value(source, reaper::kSendCategory, index, name, value);
}

TrackEnvelope* TrackSend::VolumeEnvelope() const
{
    return GetSendEnvelope(source, reaper::kSendCategory, index, "<VOLENV");
}

bool CanSend(MediaTrack* source, MediaTrack* destination)
{
    return source && destination && source != destination;
}

std::optional<TrackSend> CreateSend(MediaTrack* source, MediaTrack* destination, SendMode mode)
{
    if (!CanSend(source, destination))
        return std::nullopt;
    // The index is the send's place on its source track, so it holds only while no earlier send
    // there is removed.
    const TrackSend send{source, reaper::CreateTrackSend(source, destination)};
    if (send.index < 0)
        return std::nullopt;
    send.Set("I_SENDMODE", static_cast<int>(mode));
    return send;
}

double ParentChainVolumeDb(MediaTrack* track)
{
    double decibels = 0.0;
    for (MediaTrack* folder = reaper::GetParentTrack(track); folder;
         folder = reaper::GetParentTrack(folder)) {
        const double volume = GetNumber(folder, "D_VOL");
        // Starts at the parent, so the track's own fader is not counted. Two folders at 0.5 give
        // about -12 dB.
        decibels += volume > 0.0 ? GainToDecibels(volume) : kSilentFolderDecibels;
    }
    return decibels;
}

std::vector<LiveSendInfo> CollectTrackSends(pugi::xml_node sends, const TrackAutomation& automation)
{
    // A holder's place names its return track. Its id is arbitrary.
    std::vector<LiveSendInfo> collected;
    for (const pugi::xml_node holder : sends.children("TrackSendHolder")) {
        const pugi::xml_node send = holder.child("Send");
        // Even a silent send is kept here: the index is the count so far, and skipping one would
        // shift all later sends to the wrong return.
        collected.push_back({.returnIndex = static_cast<int>(collected.size()),
                             .level = kSendGain.Clamp(ReadNumber(send.child("Manual"))),
                             .events = automation.FindAutomation(send)});
    }
    return collected;
}

void ApplySends(ImportState& state)
{
    state.Log("\nApplying Sends to RETURN tracks...");
    if (std::ranges::all_of(state.tracks, [](const auto& ref) { return ref.sends.empty(); }))
        state.Log("\nNo RETURN tracks found or no sends to them.");
    for (const LiveTrackRef& ref : state.tracks) {
        for (const LiveSendInfo& info : ref.sends)
            ApplySend(state, ref.track, info);
    }
}

} // namespace orvik::live
