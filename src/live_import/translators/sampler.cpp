/*
 * Turns Live's Simpler and MultiSampler into ReaSamplOmatic5000 along one path, with a SamplerKind
 * carrying the defaults and behaviour that differ. TranslateSampler places the plug-in and hands
 * it the sample file, then Configure builds a SamplerSettings and writes out the list of
 * parameters it makes. The settings read the sample part once, into a SamplerReading that the
 * groups of parameters share. Each entry pairs a host name with an optional Live value, a
 * conversion and, where there is one, the Live parameter whose automation follows. Only one sample
 * part of a device is read.
 */
#include "base/numbers.h"
#include "live_import/fx_lookup.h"
#include "live_import/sample_file.h"
#include "live_import/translators/conversions.h"
#include "live_import/translators/translator_pattern.h"
#include "live_import/translators/translators.h"
#include "live_import/values.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace orvik::live {
namespace {

/// Where the two samplers differ.
struct SamplerKind {
    std::string_view device;
    // Used when the part has no readable volume: 0.0 lands on the -70 dB floor, 1.0 on 0 dB.
    double partGainDefault;
    int rootKeyDefault;
    int voicesDefault;
    /// The Simpler floors its part's gain and writes the offsets only where it moved them.
    bool isSimpler;
};

constexpr SamplerKind kSimpler{"OriginalSimpler", 0.0, 0, 5, true};
constexpr SamplerKind kMultiSampler{"MultiSampler", 1.0, 60, 32, false};

constexpr double kVelocityRangeDb = 22.7;
constexpr double kFloorDb = -70.0;

double ClampUnit(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

double GainToDbFloor(double gain, double floorDb)
{
    // The floor is applied to the gain before the logarithm, so a gain of 0 gives -70 dB for a
    // floor of -70 and not minus infinity.
    return 20.0 * std::log10(std::max(DecibelsToGain(floorDb), gain));
}

/// Live's polyphony choices, as one less than the count of voices.
double VoicesFromIndex(int index)
{
    constexpr int kLargerChoices[] = {9, 11, 13, 15, 19, 23, 31};
    // Indices 0 to 7 are already one less than the count and pass through, as does anything above
    // 14. Index 10 picks 13, which stands for 14 voices.
    return index >= 8 && index <= 14 ? kLargerChoices[index - 8] : index;
}

double Attribute(pugi::xml_node node, double fallback)
{
    // Text that does not parse as a number gives the fallback too, so callers need no check of
    // their own.
    return ParseNumber(GetAttributeString(node)).value_or(fallback);
}

/// What the Live device's sample part and globals say, in the host's terms.
struct SamplerReading {
    // Decibels added to Volume to make up for the velocity scaling; stays 0 when the plug-in has
    // no gain for minimum velocity.
    double velDb = 0.0;
    double partDb = 0.0;
    // Start and end are fractions of the whole sample, not of the part; the defaults span all of
    // it.
    double startF = 0.0;
    double endF = 1.0;
    // The time between startF and endF.
    double lengthMs = 0.0;
    double duration = 0.0;
    // A position in samples, unlike endF; Playback only asks whether it is zero.
    double partEnd = 0.0;
    bool isLooped = false;
    /// Without a duration the part's length is unknown, and so is all that is measured by it.
    bool HasLength() const { return duration > 0.0; }
};

SamplerReading ReadPart(pugi::xml_node device, pugi::xml_node part, const SamplerKind& kind,
                        bool hasVelocityGain)
{
    const pugi::xml_node loop = ChildAt(device, "Player", "LoopModulators");
    const ParamManualAndTarget velocity =
        ReadParamManualAndTarget(device.child("VolumeAndPan"), "VolumeVelScale");

    SamplerReading reading;
    // The same scale lowers the gain for minimum velocity, so a scale of 0.5 puts that at -11.35
    // dB and raises Volume by 11.35 dB. Without that host parameter the volume would be raised
    // with nothing to balance it.
    if (hasVelocityGain)
        reading.velDb = ClampedLerp(ParseNumber(velocity.manual).value_or(0.0), 0.0,
                                    kVelocityRangeDb, 0.0, 1.0);
    const double partGain = Attribute(part.child("Volume"), kind.partGainDefault);
    // Both kinds turn a gain of zero or less into -70 dB, which keeps the logarithm from seeing
    // it. They part on tiny gains: 0.0001 is -80 dB, which the Simpler lifts to -70 and the
    // MultiSampler keeps.
    reading.partDb =
        kind.isSimpler
            ? (partGain > 0.0 ? std::max(20.0 * std::log10(partGain), kFloorDb) : kFloorDb)
            : (partGain > 0.0 ? 20.0 * std::log10(partGain) : kFloorDb);

    reading.duration = Attribute(ChildAt(part, "SampleRef", "DefaultDuration"), 0.0);
    const double rate = Attribute(ChildAt(part, "SampleRef", "DefaultSampleRate"), 0.0);
    const double partStart = Attribute(part.child("SampleStart"), 0.0);
    reading.partEnd = Attribute(part.child("SampleEnd"), 0.0);
    reading.isLooped = ChildAt(loop, "LoopOn", "Manual").attribute("Value").as_bool();
    // The fractions below divide by the duration. Returning here keeps the gains and the loop flag
    // already read, while offsets and length stay at their defaults.
    if (!reading.HasLength())
        return reading;

    const double s = ClampUnit(partStart / reading.duration);
    const double e = ClampUnit(reading.partEnd / reading.duration);
    const double d = e - s;
    // Start and length are both shares of the whole part. For a part from 0.2 to 0.8, a start of
    // 0.5 gives a = 0.5; a length of 0.5 then gives b = 0.8, and a length of 1.0 gives 1.1, which
    // the clamp below brings back to 0.8.
    const double a = s + d * ClampUnit(Attribute(ChildAt(loop, "SampleStart", "Manual"), 0.0));
    const double b = a + d * ClampUnit(Attribute(ChildAt(loop, "SampleLength", "Manual"), 0.0));
    // std::clamp needs its upper bound not to be below the lower one. Where the part ends before
    // it starts, max(s, e) is s, and the range shrinks to nothing at s.
    reading.startF = std::clamp(a, s, std::max(s, e));
    reading.endF = std::clamp(b, s, std::max(s, e));
    // The cap keeps the cast in range, since converting a double too large for the integer type is
    // undefined.
    reading.lengthMs = SampleRangeToMs(static_cast<std::uint64_t>(std::min(reading.duration, 1e15)),
                                       rate, reading.startF, reading.endF);
    return reading;
}

std::string FindPartSample(ImportState& state, pugi::xml_node part, const SamplerKind& kind)
{
    const pugi::xml_node fileRef = ChildAt(part, "SampleRef", "FileRef");
    const std::string named =
        ReadSamplePath(state, fileRef, GetChildAttributeString(fileRef, "Name"));
    if (std::optional<std::string> found = FindReferencedSample(state, fileRef, named))
        return *std::move(found);
    // The reference led to no file, but the path it names is still handed on. The fallback sound
    // is only for a part that names nothing.
    if (!named.empty())
        return named;
    state.Log("\nWARN: Could not determine Sample from {}",
              kind.isSimpler ? "Simpler" : "MultiSampler");
    return LocateSample(state, kFallbackAudioFile).path;
}

/// A host parameter, the Live parameter that drives it, if one does, and the conversion for both.
struct SamplerParam {
    std::string_view host;
    // Still in Live's terms when a conversion goes with it. When it is empty, Configure skips the
    // entry, automation included, and the plug-in keeps its own value.
    std::optional<double> liveValue;
    ValueConversion conversion = {};
    SetAs setAs = SetAs::Value;
    pugi::xml_node liveParameter = {};
};

/// The device's parameters of a sampler, in the order in which they are written.
class SamplerSettings {
public:
    SamplerSettings(pugi::xml_node device, pugi::xml_node part, const SamplerKind& kind,
                    bool hasVelocityGain)
        : m_part{part},
          m_volumeAndPan{device.child("VolumeAndPan")},
          m_envelope{m_volumeAndPan.child("Envelope")},
          m_pitch{device.child("Pitch")},
          m_globals{device.child("Globals")},
          m_loop{ChildAt(device, "Player", "LoopModulators")},
          m_kind{kind},
          m_reading{ReadPart(device, part, kind, hasVelocityGain)}
    {}

    std::vector<SamplerParam> Params() const
    {
        std::vector<SamplerParam> params = Levels();
        for (std::vector<SamplerParam> more : {Playback(), Envelope(), Ranges()})
            params.insert(params.end(), more.begin(), more.end());
        return params;
    }

private:
    SamplerParam Automated(std::string_view host, pugi::xml_node owner, const char* name,
                           ValueConversion conversion, SetAs setAs = SetAs::Value) const
    {
        // Stores the unconverted value: SetAndAutomate applies the conversion later, to this value
        // and to the automation alike. Text that is not a number leaves the value empty.
        return {.host = host,
                .liveValue = ParseNumber(ReadParamManualAndTarget(owner, name).manual),
                .conversion = std::move(conversion),
                .setAs = setAs,
                .liveParameter = owner.child(name)};
    }

    int Setting(pugi::xml_node owner, const char* name, int fallback) const
    {
        return ReadInt(owner.child(name), fallback);
    }

    std::vector<SamplerParam> Levels() const
    {
        // Both offsets are added to Live's decibels before they become a gain: a Volume of -6 dB
        // with velDb 11.35 and partDb -3 gives 2.35 dB. The lambda copies them because it outlives
        // this object.
        const double velDb = m_reading.velDb;
        const double partDb = m_reading.partDb;
        return {
            Automated("Gain for minimum velocity", m_volumeAndPan, "VolumeVelScale",
                      {"Simpl_to_Rs5k_VelVol",
                       [](double scale) {
                           return DecibelsToGain(-kVelocityRangeDb * ClampUnit(scale));
                       }}),
            Automated("Volume", m_volumeAndPan, "Volume",
                      {"Simpl_to_Rs5k_Volume",
                       [velDb, partDb](double decibels) {
                           return DecibelsToGain(decibels + velDb + partDb);
                       }}),
            Automated("Pan", m_volumeAndPan, "Panorama",
                      {"", [](double pan) { return (pan + 1.0) * 0.5; }}, SetAs::Normalized),
        };
    }

    std::vector<SamplerParam> Playback() const
    {
        const SamplerReading& reading = m_reading;
        const bool hasLength = reading.HasLength();
        const bool isSimpler = m_kind.isSimpler;
        const double lengthMs = reading.lengthMs;
        // The Simpler's start is judged by the computed fraction, its end by the raw SampleEnd. A
        // missing SampleEnd reads as 0 and would pull the end offset down to the start, so for the
        // Simpler it is not written.
        std::vector<SamplerParam> params{
            {"Sample start offset", hasLength && (!isSimpler || reading.startF != 0.0)
                                        ? std::optional{reading.startF}
                                        : std::nullopt},
            {"Sample end offset", hasLength && (!isSimpler || reading.partEnd != 0.0)
                                      ? std::optional{reading.endF}
                                      : std::nullopt},
            {"Loop (requires note-offs)", reading.isLooped ? 1.0 : 0.0},
        };
        // With a length of 0 ms both conversions below would turn every value into 0.
        if (!hasLength)
            return params;
        // Live gives the loop's length as a share of the range, the host wants where the loop
        // starts: a length of 0.75 in 2000 ms leaves 500 ms before it, and 500 / 30000 is about
        // 0.017.
        params.push_back(Automated("Loop start offset", m_loop, "LoopLength",
                                   {"Simpl_to_Rs5k_Offset", [lengthMs](double length) {
                                        return (1.0 - length) / 30000.0 * lengthMs;
                                    }}));
        // A full fade spans half the range: for 2000 ms a fade of 1.0 is 1000 ms and gives 1.0, a
        // fade of 0.5 gives 0.5.
        params.push_back(Automated("Crossfade loop length", m_loop, "LoopFade",
                                   {"Simpl_to_Rs5k_Xfade", [lengthMs](double fade) {
                                        return fade / 1000.0 * (lengthMs * 0.5);
                                    }}));
        return params;
    }

    std::vector<SamplerParam> Envelope() const
    {
        // Only a part of known length cuts the release short.
        const bool isCut = !m_reading.isLooped && m_reading.HasLength();
        const double lengthMs = m_reading.lengthMs;
        // Cents, read once at the manual value and added to each key that is converted, so
        // automation of the key keeps the same fine tuning. Key 12 with 50 cents gives (12 + 0.5 +
        // 80) / 160, about 0.578; no transposition gives 0.5.
        const double fine =
            ParseNumber(ReadParamManualAndTarget(m_pitch, "TransposeFine").manual).value_or(0.0);
        return {
            Automated("Attack", m_envelope, "AttackTime",
                      {"Simpl_to_Rs5k_Attack", [](double ms) { return ms / 2000.0; }}),
            Automated("Decay", m_envelope, "DecayTime",
                      {"Simpl_to_Rs5k_Decay", [](double ms) { return (ms - 10.0) / 15000.0; }}),
            Automated(
                "Sustain", m_envelope, "SustainLevel",
                {"Simpl_to_Rs5k_Sustain",
                 [](double level) { return DecibelsToGain(GainToDbFloor(level, kFloorDb)); }}),
            Automated("Release", m_envelope, "ReleaseTime",
                      {"Simpl_to_Rs5k_Release",
                       [isCut, lengthMs](double ms) {
                           // For an unlooped range of 1200 ms a release of 5000 ms is cut to 1200
                           // and gives 0.6; with a loop it stays 5000 and gives 2.5.
                           return (isCut ? std::min(lengthMs, ms) : ms) / 2000.0;
                       }}),
            Automated("Pitch adjust", m_pitch, "TransposeKey",
                      {"Simpl_to_Rs5k_PitchAj",
                       [fine](double key) { return (key + fine / 100.0 + 80.0) / 160.0; }}),
        };
    }

    std::vector<SamplerParam> Ranges() const
    {
        const pugi::xml_node keys = m_part.child("KeyRange");
        const pugi::xml_node velocities = m_part.child("VelocityRange");
        const int voices = Setting(m_globals, "NumVoices", m_kind.voicesDefault);
        // These are plain settings without automation, already converted here, so they carry no
        // conversion. A root key of 60 gives (80 - 60) / 160 = 0.125. Velocities count from 1, so
        // 1 to 127 becomes 0 to 1, while keys count from 0 and are divided by 127. Note-offs are
        // obeyed in playback mode 0, also when the mode is missing.
        std::vector<SamplerParam> params{
            {"Pitch for start note",
             (80.0 - Setting(m_part, "RootKey", m_kind.rootKeyDefault)) / 160.0},
            {"Pitchbend range",
             Setting(m_globals, "PitchBendRange", 5) / 12.0,
             {},
             SetAs::Normalized},
            {"Max voices", VoicesFromIndex(voices) * 0.0625},
            {"Note range start", Setting(keys, "Min", 0) / 127.0, {}, SetAs::Normalized},
            {"Note range end", Setting(keys, "Max", 127) / 127.0, {}, SetAs::Normalized},
            {"Minimum velocity",
             (Setting(velocities, "Min", 1) - 1) / 126.0,
             {},
             SetAs::Normalized},
            {"Maximum velocity",
             (Setting(velocities, "Max", 127) - 1) / 126.0,
             {},
             SetAs::Normalized},
            {"Obey note-offs",
             Setting(m_globals, "PlaybackMode", 0) == 0 ? 1.0 : 0.0,
             {},
             SetAs::Normalized},
        };
        // Without a glide the portamento time means nothing.
        if (ReadInt(ChildAt(m_globals, "PortamentoMode", "Manual"), 0) != 0) {
            params.push_back(Automated(
                "Portamento", m_globals, "PortamentoTime",
                {"Simpl_to_Rs5k_Porta", [](double ms) { return ms / 1000.0; }}, SetAs::Normalized));
        }
        return params;
    }

    pugi::xml_node m_part;
    // Must stay declared before m_envelope, which is read from it: members are initialised in the
    // order of their declaration, not of the initialiser list.
    pugi::xml_node m_volumeAndPan;
    pugi::xml_node m_envelope;
    pugi::xml_node m_pitch;
    pugi::xml_node m_globals;
    pugi::xml_node m_loop;
    // A reference, so the kind must outlive the settings; both kinds are constants at namespace
    // scope.
    const SamplerKind& m_kind;
    SamplerReading m_reading;
};

void Configure(const DeviceTarget& target, int fx, pugi::xml_node device, pugi::xml_node part,
               const SamplerKind& kind)
{
    // Asked before the settings are built, because the answer decides whether ReadPart raises the
    // volume.
    const bool hasVelocityGain =
        FindFxParamByName(target.state, target.track, fx, "Gain for minimum velocity") != kNoIndex;
    // The loop keeps the returned vector alive, but not necessarily the temporary settings object
    // behind it. The conversions therefore capture copies of numbers and none captures this; one
    // that did could read a destroyed object.
    for (const SamplerParam& param :
         SamplerSettings{device, part, kind, hasVelocityGain}.Params()) {
        const int index = FindFxParamByName(target.state, target.track, fx, param.host);
        if (index != kNoIndex && param.liveValue)
            SetAndAutomate(target, {fx, index}, *param.liveValue, param.liveParameter,
                           param.conversion, param.setAs);
    }
}

void TranslateSampler(const DeviceTarget& target, pugi::xml_node device, const SamplerKind& kind)
{
    const Substitute sampler{
        .plugin = "ReaSamplOmatic5000 (Cockos)",
        .announcement = kind.isSimpler ? "ReaSamplOmatic5000 as substitute for OriginalSimpler"
                                       : "ReaSamplOmatic5000 as substitute for MultiSampler",
        .failure = "\nWARNING: Could not load ReaSamplOmatic5000 plugin."};
    const std::optional<PlacedEffect> placed = AddSubstitute(target, sampler);
    if (!placed)
        return;
    const int fx = placed->fx;
    const pugi::xml_node part =
        ChildAt(device, "Player", "MultiSampleMap", "SampleParts", "MultiSamplePart");
    // pugixml answers a missing child with an empty node, not an error, so without this check such
    // a device would be configured from fallbacks alone.
    if (!part || !ChildAt(device, "VolumeAndPan", "Envelope") || !device.child("Globals")) {
        target.state.Log("\nERROR: Could not find essential nodes (MultiSamplePart, Envelope, "
                         "Globals) in {} XML. Aborting conversion.",
                         kind.device);
        return;
    }
    const std::string sample = FindPartSample(target.state, part, kind);
    // DONE ends the change of files begun with FILE0, so it has to come after it.
    reaper::TrackFX_SetNamedConfigParm(target.track, fx, "FILE0", sample.c_str());
    reaper::TrackFX_SetNamedConfigParm(target.track, fx, "DONE", "");
    reaper::TrackFX_SetNamedConfigParm(target.track, fx, "MODE", "2");
    Configure(target, fx, device, part, kind);
    ApplyOnSwitch(target, fx, device);
    CountAddedEffect();
}

} // namespace

void TranslateSimpler(const DeviceTarget& target, pugi::xml_node device)
{
    TranslateSampler(target, device, kSimpler);
}

void TranslateMultiSampler(const DeviceTarget& target, pugi::xml_node device)
{
    TranslateSampler(target, device, kMultiSampler);
}

} // namespace orvik::live
