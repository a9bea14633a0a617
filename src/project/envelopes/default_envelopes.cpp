/*
 * Writes the text of a new envelope with its one starting point, for an effect parameter, a send
 * or a track's volume or pan. Each public builder chooses an opening line and joins it to a shared
 * body, which also closes the block. The preferences are read from the host anew for each block,
 * so a changed setting counts from the next envelope on.
 */
#include "project/envelopes/default_envelopes.h"

#include "core/host/config_variables.h"
#include "platform/reaper/functions.h"
#include "project/envelopes/envelope_options.h"
#include "project/envelopes/envelope_point.h"

#include <fmt/format.h>

namespace orvik {
namespace {

// Bits of the host's preferences.
constexpr int kNewEnvelopesInLanes = 0x1;
constexpr int kNewEnvelopesUnarmed = 0x200;
constexpr int kVolumeEnvelopesFaderScaled = 0x2;

struct Preferences {
    int lane = 0;
    int arm = 0;
    bool faderScaled = false;
};

Preferences ReadPreferences()
{
    // The unarmed bit is inverted on its way to the text: with 0x200 set the block says "ARM 0",
    // otherwise "ARM 1".
    return {
        .lane = (GetConfigInt("envlanes", 0) & kNewEnvelopesInLanes) != 0 ? 1 : 0,
        .arm = (GetConfigInt("defautomode", 0) & kNewEnvelopesUnarmed) != 0 ? 0 : 1,
        .faderScaled = (GetConfigInt("volenvrange", 0) & kVolumeEnvelopesFaderScaled) != 0,
    };
}

/// The lines after the opening one. A point value is written whole, however long: a cut line would
/// run into the next one.
std::string GhostBody(double value, int shape, bool withVolType)
{
    const Preferences preferences = ReadPreferences();
    std::string body = fmt::format("ACT 0\nVIS 1 {} 1\nLANEHEIGHT 0 0\nARM {}\nDEFSHAPE {} -1 -1\n",
                                   preferences.lane, preferences.arm, shape);
    if (withVolType && preferences.faderScaled)
        body += "VOLTYPE 1\n";
    // With value 0.5 and shape 0 this writes "PT 0.00000000 0.50000000 0". The ">" ends the block,
    // so callers add only the opening line.
    body += fmt::format("PT {:.8f} {:.8f} {}\n>\n", 0.0, value, shape);
    return body;
}

int DefaultShape()
{
    return static_cast<int>(GetDefaultPointShape());
}

} // namespace

std::string BuildFxParamEnvelopeChunk(MediaTrack* track, int fxIndex, int paramIndex, double value)
{
    double minimum = 0.0;
    double maximum = 0.0;
    double centre = 0.0;
    // The call's own result, the parameter's present value, is dropped: the point takes the value
    // that the caller brings.
    reaper::TrackFX_GetParamEx(track, fxIndex, paramIndex, &minimum, &maximum, &centre);
    return fmt::format("<PARMENV {} {:g} {:g} {:g}\n", paramIndex, minimum, maximum, centre) +
           GhostBody(value, DefaultShape(), false);
}

std::string BuildSendEnvelopeChunk(EnvelopeType kind, double value, bool hardwareOutput)
{
    const char* name = nullptr;
    switch (kind) {
    case EnvelopeType::Volume: name = hardwareOutput ? "<HWVOLENV" : "<AUXVOLENV"; break;
    case EnvelopeType::Pan: name = hardwareOutput ? "<HWPANENV" : "<AUXPANENV"; break;
    case EnvelopeType::Mute: name = hardwareOutput ? "<HWMUTEENV" : "<AUXMUTEENV"; break;
    // Leaving here keeps a null name from reaching the std::string below. The caller takes the
    // empty text as nothing to insert.
    default: return {};
    }
    // A mute is either on or off, so its points must not ramp, whatever shape the user prefers for
    // new ones.
    const int shape =
        kind == EnvelopeType::Mute ? static_cast<int>(PointShape::Square) : DefaultShape();
    return std::string{name} + '\n' + GhostBody(value, shape, true);
}

std::string BuildTrackVolPanEnvelopeChunk(EnvelopeType kind, double value)
{
    if (kind != EnvelopeType::Volume && kind != EnvelopeType::Pan)
        return {};
    // Pan blocks get the volume's scaling line as well; the host ignores it there.
    return std::string{kind == EnvelopeType::Volume ? "<VOLENV2" : "<PANENV2"} + '\n' +
           GhostBody(value, DefaultShape(), true);
}

} // namespace orvik
