/*
 * Creates, removes and inspects a track's receives, sends and hardware outputs. SendAt turns a
 * track, category and index into one Send, and the parameter calls hand that to the table, which
 * also answers for a null Send. Names that start with the envelope prefix bypass the table and
 * lead to an envelope of the send.
 */
#include "api/project/parameter_table.h"

namespace standin {
namespace {

// Volume and pan have a write function of their own, so SetValue goes through SetVolume and SetPan
// and leaves reporting the change to them. The other numbers are written straight to their fields,
// and the table reports a change only when the value differs afterwards.
const ParameterTable<Send> kParameters{
    .numbers =
        {
            {"D_VOL", &Send::volume, {}, [](Send& send, double volume) { send.SetVolume(volume); }},
            {"D_PAN", &Send::pan, {}, [](Send& send, double pan) { send.SetPan(pan); }},
            {"B_MUTE", &Send::muted},
            {"B_MONO", &Send::mono},
            {"B_PHASE", &Send::phaseInverted},
            {"I_SENDMODE", &Send::mode},
            {"I_AUTOMODE", &Send::automationMode},
            {"I_SRCCHAN", &Send::sourceChannel},
            {"I_DSTCHAN", &Send::destinationChannel},
            {"I_MIDIFLAGS", &Send::midiFlags},
        },
    .links =
        {
            {"P_SRCTRACK", [](Send& send) -> void* { return send.source->Handle(); }},
            {"P_DESTTRACK", [](Send& send) -> void* { return HandleOf(send.destination); }},
        },
};

constexpr std::string_view kEnvelopePrefix = "P_ENV:";

/// Calls `use` with the receives (a negative category), the sends (0) or the hardware outputs.
template <class Use>
auto WithCategory(const Track& track, int category, Use use)
{
    // Only the sign of the category counts: -5 picks the receives just as -1 does, and 3 the
    // hardware outputs just as 1 does.
    return category == 0 ? use(track.sends)
                         : use(category < 0 ? track.receives : track.hardwareOutputs);
}

Send* SendAt(MediaTrack* handle, int category, int index)
{
    const Track* track = Resolve(handle);
    if (!track)
        return nullptr;
    return WithCategory(*track, category,
                        [&](const auto& sends) { return ObjectAt(sends, index); });
}

int GetTrackNumSends(MediaTrack* handle, int category)
{
    const Track* track = Resolve(handle);
    return track ? WithCategory(*track, category, [](const auto& sends) { return CountOf(sends); })
                 : 0;
}

/// Without a destination it makes a hardware output.
int CreateTrackSend(MediaTrack* sourceHandle, MediaTrack* destinationHandle)
{
    Track* source = Resolve(sourceHandle);
    Track* destination = Resolve(destinationHandle);
    // A destination handle that was given but does not resolve must be refused here, or it would
    // pass for a missing destination and create a hardware output.
    if (!source || source == destination || (destinationHandle && !destination))
        return -1;
    // This comes before the test for the master track, so the master can get a hardware output but
    // not a send.
    if (!destination)
        return Connect(*source, nullptr).SurfaceIndex();
    if (source->IsMaster() || destination->IsMaster() || source->project != destination->project)
        return -1;
    const Send& send = Connect(*source, destination);
    // The index is the place among the source's sends, so it fits the other calls with category 0.
    return IndexIn(source->sends, send);
}

bool RemoveTrackSend(MediaTrack* track, int category, int index)
{
    Send* send = SendAt(track, category, index);
    if (send)
        Disconnect(*send);
    // The pointer is only compared with null, not followed, because Disconnect has already dealt
    // with the send.
    return send != nullptr;
}

void* GetSetTrackSendInfo(MediaTrack* track, int category, int index, const char* nameArgument,
                          void* newValue)
{
    Send* send = SendAt(track, category, index);
    const std::string_view name = TextArgument(nameArgument);
    // For "P_ENV:X" the part "X" goes to EnvelopeFor, and newValue is ignored. A null send skips
    // this branch and gets null from the table.
    if (send && name.starts_with(kEnvelopePrefix))
        return HandleOf(send->EnvelopeFor(name.substr(kEnvelopePrefix.size())));
    return kParameters.GetSet(send, name, newValue);
}

double GetTrackSendInfo_Value(MediaTrack* track, int category, int index, const char* name)
{
    if (TextArgument(name).starts_with(kEnvelopePrefix)) {
        const void* envelope = GetSetTrackSendInfo(track, category, index, name, nullptr);
        // The envelope's address travels as a number, the same way the table's GetValue returns
        // its links.
        return static_cast<double>(reinterpret_cast<std::uintptr_t>(envelope));
    }
    return kParameters.GetValue(SendAt(track, category, index), TextArgument(name));
}

bool SetTrackSendInfo_Value(MediaTrack* track, int category, int index, const char* name,
                            double value)
{
    return kParameters.SetValue(SendAt(track, category, index), TextArgument(name), value);
}

const ApiBindings kBindings{
    STANDIN_API(GetTrackNumSends),       STANDIN_API(CreateTrackSend),
    STANDIN_API(RemoveTrackSend),        STANDIN_API(GetSetTrackSendInfo),
    STANDIN_API(GetTrackSendInfo_Value), STANDIN_API(SetTrackSendInfo_Value),
};

} // namespace
} // namespace standin
