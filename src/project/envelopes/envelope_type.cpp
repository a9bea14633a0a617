/*
 * Tells an envelope's kind by comparing the name that the host reports with the host's own names
 * in the user's language. The table of English names is translated at the first lookup and kept;
 * each lookup then reads the name and takes the first match. What matches nothing falls to the
 * default of NamedEnvelopeType, an effect parameter.
 */
#include "project/envelopes/envelope_type.h"

#include "base/text.h"
#include "core/console.h"
#include "core/localization.h"
#include "platform/reaper/handles.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

namespace orvik {
namespace {

using enum EnvelopeType;

struct HostName {
    const char* name;
    // The section of the host's language file in which the name is translated.
    const char* context;
    NamedEnvelopeType meaning;
};

// Volume, Pan and Mute are listed under two sections, since each section can translate them
// differently. Where both give the same text, the first match wins, and the two rows mean the
// same. A new name needs both the host's exact English text and its section.
constexpr HostName kHostNames[] = {
    {"Volume (Pre-FX)", "envname", {VolumePreFx}},
    {"Pan (Pre-FX)", "envname", {PanPreFx}},
    {"Width (Pre-FX)", "envname", {WidthPreFx}},
    {"Volume", "envname", {Volume}},
    {"Pan", "envname", {Pan}},
    {"Width", "envname", {Width}},
    {"Mute", "envname", {Mute}},
    {"Send Volume", "envname", {.type = Volume, .isSend = true}},
    {"Send Pan", "envname", {.type = Pan, .isSend = true}},
    {"Send Mute", "envname", {.type = Mute, .isSend = true}},
    {"Audio Hardware Output: Volume", "envname", {.type = Volume, .isHardwareOutput = true}},
    {"Audio Hardware Output: Pan", "envname", {.type = Pan, .isHardwareOutput = true}},
    {"Audio Hardware Output: Mute", "envname", {.type = Mute, .isHardwareOutput = true}},
    {"Pitch", "item", {Pitch}},
    {"Volume", "item", {Volume}},
    {"Pan", "item", {Pan}},
    {"Mute", "item", {Mute}},
    {"Playrate", "env", {Playrate}},
    {"Tempo map", "env", {TempoMap}},
};

struct TranslatedName {
    std::string name;
    NamedEnvelopeType meaning;
};

std::vector<TranslatedName> TranslateHostNames()
{
    std::vector<TranslatedName> names;
    // The text is copied into a string, so the table does not depend on how long the host keeps
    // its own.
    for (const auto& [name, context, meaning] : kHostNames)
        names.push_back({std::string{TextOrEmpty(LocalizeText(name, context))}, meaning});
    return names;
}

using NameBuffer = std::array<char, 512>;

NameBuffer ReadName(TrackEnvelope* envelope)
{
    // Zeroed, so that an envelope that is gone gives a terminated, empty name.
    NameBuffer name{};
    if (IsValid(envelope))
        reaper::GetEnvelopeName(envelope, name.data(), static_cast<int>(name.size()));
    return name;
}

} // namespace

NamedEnvelopeType GetEnvelopeTypeByNameEx(TrackEnvelope* envelope)
{
    static const std::vector<TranslatedName> translatedNames = TranslateHostNames();

    const NameBuffer name = ReadName(envelope);
    for (const TranslatedName& known : translatedNames) {
        // The whole name must match, so "Send Volume" is never taken for "Volume".
        if (known.name == name.data())
            return known.meaning;
    }
    return {};
}

EnvelopeType GetEnvelopeTypeByName(TrackEnvelope* envelope)
{
    return GetEnvelopeTypeByNameEx(envelope).type;
}

void PrintEnvelopeName(TrackEnvelope* envelope)
{
    // Shortens just the printed text; the lookup compares all that the buffer holds.
    constexpr std::size_t kLongestName = 63;
    PrintToConsole(
        fmt::format("envName {}\n", TruncateText(ReadName(envelope).data(), kLongestName)));
}

} // namespace orvik
