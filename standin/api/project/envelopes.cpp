/*
 * Finds the envelopes of tracks and takes and reads or switches their properties. Counting and the
 * look-ups by index or name go through EnvelopesOf, which asks the owner for its present envelopes
 * on each call, so an index holds only while that set stays the same. ParentOf goes the other way,
 * from an envelope to its owner. Named properties are tried against the on/off switches first and
 * then against the parameter table.
 */
#include "api/project/parameter_table.h"
#include "model/project/fader.h"

namespace standin {
namespace {

// GetEnvelopeScalingMode returns this number and the two Scale functions compare against it, so a
// mode read from an envelope can be passed straight to them.
constexpr int kFaderScaling = 1;

// The first envelope with the name wins when several share it; null when none has it.
TrackEnvelope* Named(const std::vector<Envelope*>& envelopes, const char* name)
{
    const auto found = std::ranges::find(envelopes, TextArgument(name), &Envelope::Name);
    return found != envelopes.end() ? (*found)->Handle() : nullptr;
}

// Serves tracks and takes alike. A handle that does not resolve gives an empty list, which makes
// counts 0 and look-ups by name fail without a test of their own.
template <class Handle>
std::vector<Envelope*> EnvelopesOf(Handle* handle)
{
    const auto* owner = Resolve(handle);
    return owner ? owner->PresentEnvelopes() : std::vector<Envelope*>{};
}

int CountTrackEnvelopes(MediaTrack* track)
{
    return CountOf(EnvelopesOf(track));
}

TrackEnvelope* GetTrackEnvelope(MediaTrack* track, int index)
{
    return HandleOf(ObjectAt(EnvelopesOf(track), index));
}

TrackEnvelope* GetTrackEnvelopeByName(MediaTrack* track, const char* name)
{
    return Named(EnvelopesOf(track), name);
}

/// Takes a GUID, or a keyword; the envelope of a keyword is given even when it is not present.
TrackEnvelope* GetTrackEnvelopeByChunkName(MediaTrack* handle, const char* nameArgument)
{
    Track* track = Resolve(handle);
    const std::string_view name = TextArgument(nameArgument);
    if (!track)
        return nullptr;
    // Keywords are handled before the loop because the loop sees present envelopes only and would
    // miss one that is not present.
    if (IsTrackEnvelopeKeyword(name))
        return EnsureEnvelope(track->envelopes, {.track = track}, name).Handle();
    for (const Envelope* envelope : track->PresentEnvelopes()) {
        if (envelope->guid == ParseGuid(name) || envelope->Keyword() == name)
            return envelope->Handle();
    }
    return nullptr;
}

int CountTakeEnvelopes(MediaItem_Take* take)
{
    return CountOf(EnvelopesOf(take));
}

TrackEnvelope* GetTakeEnvelope(MediaItem_Take* take, int index)
{
    return HandleOf(ObjectAt(EnvelopesOf(take), index));
}

TrackEnvelope* GetTakeEnvelopeByName(MediaItem_Take* take, const char* name)
{
    return Named(EnvelopesOf(take), name);
}

bool GetEnvelopeName(TrackEnvelope* handle, char* buffer, int size)
{
    const Envelope* envelope = Resolve(handle);
    CopyToBuffer(envelope ? envelope->Name() : "", buffer, size);
    return envelope != nullptr;
}

/// The handle of the envelope's track or take, and which of that owner's effects and parameters it
/// moves.
template <class Owner>
auto ParentOf(TrackEnvelope* handle, Owner* EnvelopeOwner::*which, int* effect, int* parameter)
{
    const Envelope* envelope = Resolve(handle);
    // `which` selects the track or the take field, so asking for the parent track of a take's
    // envelope finds no owner and ends in a null handle with both outputs at -1.
    const Owner* owner = envelope ? envelope->owner.*which : nullptr;
    // An envelope of the owner itself, such as one that is on no effect, reports -1 for both
    // numbers, since 0 would mean the first effect.
    const bool isOnEffect = owner && envelope->owner.effect;
    SetOutput(effect, isOnEffect ? owner->effects.IndexOf(*envelope->owner.effect) : -1);
    SetOutput(parameter, isOnEffect ? envelope->Parameter() : -1);
    return HandleOf(owner);
}

MediaTrack* Envelope_GetParentTrack(TrackEnvelope* envelope, int* effect, int* parameter)
{
    return ParentOf(envelope, &EnvelopeOwner::track, effect, parameter);
}

MediaItem_Take* Envelope_GetParentTake(TrackEnvelope* envelope, int* effect, int* parameter)
{
    return ParentOf(envelope, &EnvelopeOwner::take, effect, parameter);
}

// Holds no numbers, just the way back to the owner. An envelope may lack one of the two owners, so
// the pointers go through HandleOf, as in ParentOf, and not through a member call.
const ParameterTable<Envelope> kParameters{
    .numbers = {},
    .links =
        {
            {"P_TRACK", [](Envelope& envelope) -> void* { return HandleOf(envelope.owner.track); }},
            {"P_TAKE", [](Envelope& envelope) -> void* { return HandleOf(envelope.owner.take); }},
        },
};

double GetEnvelopeInfo_Value(TrackEnvelope* envelope, const char* name)
{
    return kParameters.GetValue(Resolve(envelope), TextArgument(name));
}

bool GetSetEnvelopeInfo_String(TrackEnvelope* handle, const char* name, char* buffer, bool set)
{
    constexpr std::pair<std::string_view, bool EnvelopeState::*> kSwitches[] = {
        {"ACTIVE", &Envelope::active},
        {"ARM", &Envelope::armed},
        {"VISIBLE", &Envelope::visible},
        {"SHOWLANE", &Envelope::inOwnLane},
    };
    Envelope* envelope = Resolve(handle);
    for (const auto& [switchName, field] : kSwitches) {
        // An unknown name, a missing envelope or a null buffer passes through the whole loop and
        // is left to the parameter table below.
        if (!envelope || !buffer || switchName != TextArgument(name))
            continue;
        if (set) {
            // A switch is on for every number but zero, so "1" and "2" both set it and "0" clears
            // it.
            envelope->*field = ParseNumber(buffer) != 0;
            // Must follow the write above, so that IsPresent judges the new state.
            envelope->listed = envelope->IsPresent();
            envelope->Changed();
        } else {
            // The call carries no buffer size. The caller must provide room for one digit and the
            // terminating null.
            CopyUnbounded(envelope->*field ? "1" : "0", buffer);
        }
        return true;
    }
    return kParameters.GetSetString(envelope, TextArgument(name), buffer, set);
}

int CountAutomationItems(TrackEnvelope* handle)
{
    const Envelope* envelope = Resolve(handle);
    return envelope ? CountOf(envelope->automationItems) : 0;
}

// A handle that does not resolve gives 0, the same answer as an envelope without fader scaling.
int GetEnvelopeScalingMode(TrackEnvelope* handle)
{
    const Envelope* envelope = Resolve(handle);
    return envelope && envelope->IsFaderScaled() ? kFaderScaling : 0;
}

// A mode other than kFaderScaling returns the value as it came. ScaleFromEnvelopeMode goes the
// opposite way, so both need the same mode for a round trip.
double ScaleToEnvelopeMode(int mode, double value)
{
    return mode == kFaderScaling ? AmplitudeToFader(value) : value;
}

double ScaleFromEnvelopeMode(int mode, double value)
{
    return mode == kFaderScaling ? FaderToAmplitude(value) : value;
}

const ApiBindings kBindings{
    STANDIN_API(CountTrackEnvelopes),     STANDIN_API(GetTrackEnvelope),
    STANDIN_API(GetTrackEnvelopeByName),  STANDIN_API(GetTrackEnvelopeByChunkName),
    STANDIN_API(CountTakeEnvelopes),      STANDIN_API(GetTakeEnvelope),
    STANDIN_API(GetTakeEnvelopeByName),   STANDIN_API(GetEnvelopeName),
    STANDIN_API(Envelope_GetParentTrack), STANDIN_API(Envelope_GetParentTake),
    STANDIN_API(GetEnvelopeInfo_Value),   STANDIN_API(GetSetEnvelopeInfo_String),
    STANDIN_API(CountAutomationItems),    STANDIN_API(GetEnvelopeScalingMode),
    STANDIN_API(ScaleToEnvelopeMode),     STANDIN_API(ScaleFromEnvelopeMode),
};

} // namespace
} // namespace standin
