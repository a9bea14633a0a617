#pragma once

#include "platform/reaper/types.h"

namespace orvik {

/// What an envelope controls. Sends, hardware outputs and takes share the kinds of a track.
enum class EnvelopeType {
    Unknown = 1,
    Volume = 2,
    VolumePreFx = 4,
    Pan = 8,
    PanPreFx = 16,
    Width = 32,
    WidthPreFx = 64,
    Mute = 128,
    Pitch = 256,
    Playrate = 512,
    TempoMap = 1024,
    FxParam = 2048,
};

constexpr bool IsVolumeType(EnvelopeType type)
{
    return type == EnvelopeType::Volume || type == EnvelopeType::VolumePreFx;
}

struct NamedEnvelopeType {
    EnvelopeType type = EnvelopeType::FxParam;
    bool isSend = false;
    bool isHardwareOutput = false;
};

/// Goes by the name that the host shows, in the user's language. Every name that is not one of the
/// host's own, and an envelope that is gone, counts as an effect parameter.
NamedEnvelopeType GetEnvelopeTypeByNameEx(TrackEnvelope* envelope);
EnvelopeType GetEnvelopeTypeByName(TrackEnvelope* envelope);

void PrintEnvelopeName(TrackEnvelope* envelope);

} // namespace orvik
