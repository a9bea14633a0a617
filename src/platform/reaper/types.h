#pragma once

#include <array>
#include <cstdint>

// The host's objects. A handle is good for one call: validate one that was kept before using it.
class ReaProject;
class MediaTrack;
class MediaItem;
class MediaItem_Take;
class TrackEnvelope;
class AudioAccessor;

// Objects with methods: see interfaces.h and audio_interfaces.h.
class IReaperControlSurface;
class ProjectStateContext;
class PCM_source;
class PCM_sink;

// Windows' own, so that portable code can pass them along without a Windows header.
struct HWND__;
struct tagMSG;

namespace reaper {

/// The identity of a track, item, take or effect.
struct alignas(4) Guid {
    std::array<std::uint8_t, 16> bytes{};

    friend auto operator<=>(const Guid&, const Guid&) = default;
};
static_assert(sizeof(Guid) == 16);

struct ActionSection;
struct PreviewRecord;
class PitchShifter;
class Resampler;

} // namespace reaper
