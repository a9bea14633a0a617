/*
 * Carries a set's volume, pan and mute over to a REAPER track. The still values of volume and pan
 * are written into the VOLPAN line of the track's state chunk, mute goes through a track property,
 * and automation runs through a table that pairs a mixer parameter with an envelope, a point
 * reader and a range. Numbers from the set are clamped before the host gets them.
 */
#include "live_import/mixer.h"

#include "base/line_tokenizer.h"
#include "base/parse.h"
#include "core/chunks/chunk_pass.h"
#include "live_import/values.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"

namespace orvik::live {
namespace {

/// Both sides call a track that is heard true, or 1.
AutomationPoint ReadSpeakerPoint(pugi::xml_node event)
{
    // A square point holds its value up to the next one, so the envelope never passes through
    // values between heard and muted.
    return {.value = ReadFlag(event) ? 1.0 : 0.0,
            .shape = PointShape::Square,
            .tension = ReadEventTension(event).value_or(0.0)};
}

struct MixerEnvelope {
    const char* parameter;
    const char* chunkName;
    AutomationPoint (*read)(pugi::xml_node event);
    LiveRange range;
};

constexpr MixerEnvelope kMixerEnvelopes[] = {
    {"Speaker", "<MUTEENV", ReadSpeakerPoint, {0.0, 1.0}},
    {"Pan", "<PANENV2", ReadCurvePoint, kPanPosition},
    {"Volume", "<VOLENV2", ReadCurvePoint, kFaderGain},
};

void ImportMixerEnvelopes(const TrackImport& target, pugi::xml_node mixer)
{
    for (const auto& [parameter, chunkName, read, range] : kMixerEnvelopes) {
        const pugi::xml_node events = target.automation.FindAutomation(mixer.child(parameter));
        // The envelope is asked for when the set has events for the parameter, so one without
        // automation keeps the track as it is.
        TrackEnvelope* envelope =
            events ? reaper::GetTrackEnvelopeByChunkName(target.track, chunkName) : nullptr;
        if (!envelope)
            continue;
        ActivateAndArm(envelope);
        target.state.Log("\n Env added: Trk {}: {}", target.hostIndex, chunkName);
        WriteEnvelopePoints(envelope, events, [&](pugi::xml_node event) {
            AutomationPoint point = read(event);
            point.value = range.Clamp(point.value);
            return std::optional{point};
        });
    }
}

/// The fader's value as a word of a chunk, or `otherwise` when it is anything but one number. The
/// set's own text never reaches the chunk, where a line break in it could add a plug-in.
std::string FaderWord(pugi::xml_node fader, LiveRange range, std::string_view otherwise)
{
    const std::string_view text = GetChildAttributeString(fader, "Manual");
    // The number is parsed and printed anew. A text such as "0.5 1" is not one number, so the
    // track's own word stays.
    const std::optional<std::string> word =
        ParseWholeDouble(text) ? FormatNumberToken(range.Clamp(*ParseNumber(text))) : std::nullopt;
    return word.value_or(std::string{otherwise});
}

void ImportVolumeAndPan(MediaTrack* track, pugi::xml_node mixer)
{
    constexpr int kWordCount = 6;

    std::string chunk = ReadStateChunk(track).value_or("");
    // The leading line break ties the match to the start of a line. A chunk that could not be read
    // is empty, finds nothing here and leaves the track alone.
    const std::size_t lineBreak = chunk.find("\nVOLPAN ");
    if (lineBreak == std::string::npos)
        return;
    const std::size_t start = lineBreak + 1;
    const std::string line = chunk.substr(start, chunk.find('\n', start) - start);
    const LineTokens words{line};
    // The name and five values are needed, since words up to index 5 are read below.
    if (words.Count() < kWordCount)
        return;

    chunk.replace(start, line.size(),
                  fmt::format("VOLPAN {} {} {} {} {}",
                              FaderWord(mixer.child("Volume"), kFaderGain, words[1]),
                              FaderWord(mixer.child("Pan"), kPanPosition, words[2]), words[3],
                              words[4], words[5]));
    reaper::SetTrackStateChunk(track, chunk.c_str(), /*isUndo=*/false);
}

} // namespace

void ImportTrackMixer(const TrackImport& target, pugi::xml_node mixer)
{
    // Before the envelopes, while the track's chunk is still short.
    ImportVolumeAndPan(target.track, mixer);
    ImportMixerEnvelopes(target, mixer);
    // The property has the opposite sense of "Speaker": false there is 1 here. A missing or other
    // text leaves the mute unchanged.
    if (ReadParamManualAndTarget(mixer, "Speaker").manual == "false")
        SetNumber(target.track, "B_MUTE", 1.0);
}

} // namespace orvik::live
