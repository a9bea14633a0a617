/*
 * Works out the numbers by which the host addresses effects and their parameters. A place in a
 * chain, or in containers within it, is packed into one index; bypass and wet are found by their
 * distance from the end of the parameter list, other parameters by a search for their name.
 * Failures come back as kNoIndex rather than as an error.
 */
#include "live_import/fx_lookup.h"

#include "base/parse.h"
#include "platform/reaper/functions.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace orvik::live {
namespace {

// The host reads -1000 as the first place in the chain, -1001 as the second, and so on down.
constexpr int kInsertFirst = -1000;
constexpr std::int64_t kInsideContainers = 0x2000000;
constexpr std::int64_t kLargestIndex = std::numeric_limits<int>::max();

constexpr int kBypassFromEnd = 3;
constexpr int kWetFromEnd = 2;

std::optional<int> CountInContainer(MediaTrack* track, int container)
{
    char count[32]{};
    if (!reaper::TrackFX_GetNamedConfigParm(track, container, "container_count", count,
                                            sizeof count))
        return std::nullopt;
    // A negative count would spoil the base computed from it, so it becomes 0.
    return std::max(ParseIntText(count), 0);
}

std::optional<std::string> ReadParamName(MediaTrack* track, int fx, int parameter)
{
    char name[256]{};
    if (!reaper::TrackFX_GetParamName(track, fx, parameter, name, sizeof name))
        return std::nullopt;
    return name;
}

/// Compared where the host wrote it: a search by name asks this of every parameter before the one
/// it finds.
bool HasParamName(MediaTrack* track, int fx, int parameter, std::string_view name)
{
    char text[256]{};
    // The length is bounded by the buffer, so a name that fills it without a terminator is not
    // read past its end.
    return reaper::TrackFX_GetParamName(track, fx, parameter, text, sizeof text) &&
           std::string_view{text, strnlen(text, sizeof text)} == name;
}

int HostParamIndex(MediaTrack* track, int fx, int fromEnd)
{
    return reaper::TrackFX_GetNumParams(track, fx) - fromEnd;
}

// With fewer parameters than `fromEnd` the index is negative: none at all gives 0 - 3 = -3 for the
// bypass. The name then counts as empty, the miss is logged, and the result is raised to kNoIndex.
int FindHostParam(ImportState& state, MediaTrack* track, int fx, int fromEnd,
                  std::string_view expectedName)
{
    const int parameter = HostParamIndex(track, fx, fromEnd);
    const std::string name = parameter < 0 ? "" : ReadParamName(track, fx, parameter).value_or("");
    if (name != expectedName)
        state.Log("\nWARN: {} param not found: PNum {}, Name {}", expectedName, parameter, name);
    return std::max(parameter, kNoIndex);
}

} // namespace

// A path of one position needs no track: {3} gives -1000 - 2 = -1002. For {2, 3} in a track chain
// of 4 effects the index starts at 0x2000000 + 2, the next digit is worth 4 + 1 = 5, and the
// result is 0x2000000 + 17.
int ContainerFxIndex(MediaTrack* track, std::span<const int> path)
{
    if (path.size() == 1)
        return kInsertFirst - (path.front() - 1);
    if (!track || path.empty())
        return kNoIndex;

    // The positions are the digits of one number, each in the base of its chain's length plus 1.
    std::int64_t index = kInsideContainers + path.front();
    std::int64_t digitValue = reaper::TrackFX_GetCount(track) + 1;
    for (const int position : path.subspan(1)) {
        // At this point `index` addresses the container itself, so its length must be read before
        // the next position is added.
        const std::optional<int> count = CountInContainer(track, static_cast<int>(index));
        // Checked before multiplying: with both factors in the range of an int, the 64-bit product
        // cannot overflow.
        if (!count || digitValue > kLargestIndex)
            return kNoIndex;
        index += digitValue * position;
        if (index > kLargestIndex)
            return kNoIndex;
        digitValue *= std::int64_t{*count} + 1;
    }
    return static_cast<int>(index);
}

int FindBypassParam(ImportState& state, MediaTrack* track, int fx)
{
    return FindHostParam(state, track, fx, kBypassFromEnd, "Bypass");
}

int FindWetParam(ImportState& state, MediaTrack* track, int fx)
{
    return FindHostParam(state, track, fx, kWetFromEnd, "Wet");
}

bool IsBypassParam(MediaTrack* track, int fx, int parameter)
{
    return parameter == HostParamIndex(track, fx, kBypassFromEnd);
}

int FindFxParamByName(ImportState& state, MediaTrack* track, int fx, std::string_view name)
{
    const int count = reaper::TrackFX_GetNumParams(track, fx);
    for (int parameter = 0; parameter < count; ++parameter) {
        if (HasParamName(track, fx, parameter, name))
            return parameter;
    }
    state.Log("\nWARNING: Could not find parameter '{}' in ReaComp.", name);
    return kNoIndex;
}

} // namespace orvik::live
