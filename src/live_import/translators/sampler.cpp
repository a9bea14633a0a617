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
    return 20.0 * std::log10(std::max(DecibelsToGain(floorDb), gain));
}

/// Live's polyphony choices, as one less than the count of voices.
double VoicesFromIndex(int index)
{
    constexpr int kLargerChoices[] = {9, 11, 13, 15, 19, 23, 31};
    return index >= 8 && index <= 14 ? kLargerChoices[index - 8] : index;
}

double Attribute(pugi::xml_node node, double fallback)
{
    return ParseNumber(GetAttributeString(node)).value_or(fallback);
}

/// What the Live device's sample part and globals say, in the host's terms.
struct SamplerReading {
    double velDb = 0.0;
    double partDb = 0.0;
    double startF = 0.0;
    double endF = 1.0;
    double lengthMs = 0.0;
    double duration = 0.0;
    double partEnd = 0.0;
    bool isLooped = false;
};

SamplerReading ReadPart(pugi::xml_node device, pugi::xml_node part, const SamplerKind& kind,
                        bool hasVelocityGain)
{
    const pugi::xml_node loop = ChildAt(device, "Player", "LoopModulators");
    const ParamManualAndTarget velocity =
        ReadParamManualAndTarget(device.child("VolumeAndPan"), "VolumeVelScale");

    SamplerReading reading;
    if (hasVelocityGain)
        reading.velDb = ClampedLerp(ParseNumber(velocity.manual).value_or(0.0), 0.0,
                                    kVelocityRangeDb, 0.0, 1.0);
    const double partGain = Attribute(part.child("Volume"), kind.partGainDefault);
    reading.partDb =
        kind.isSimpler
            ? (partGain > 0.0 ? std::max(20.0 * std::log10(partGain), kFloorDb) : kFloorDb)
            : (partGain > 0.0 ? 20.0 * std::log10(partGain) : kFloorDb);

    reading.duration = Attribute(ChildAt(part, "SampleRef", "DefaultDuration"), 0.0);
    const double rate = Attribute(ChildAt(part, "SampleRef", "DefaultSampleRate"), 0.0);
    const double partStart = Attribute(part.child("SampleStart"), 0.0);
    reading.partEnd = Attribute(part.child("SampleEnd"), 0.0);
    if (reading.duration <= 0.0)
        return reading;

    const double s = ClampUnit(partStart / reading.duration);
    const double e = ClampUnit(reading.partEnd / reading.duration);
    const double d = e - s;
    const double a = s + d * ClampUnit(Attribute(ChildAt(loop, "SampleStart", "Manual"), 0.0));
    const double b = a + d * ClampUnit(Attribute(ChildAt(loop, "SampleLength", "Manual"), 0.0));
    reading.startF = std::clamp(a, s, std::max(s, e));
    reading.endF = std::clamp(b, s, std::max(s, e));
    reading.lengthMs = SampleRangeToMs(static_cast<std::uint64_t>(std::min(reading.duration, 1e15)),
                                       rate, reading.startF, reading.endF);
    reading.isLooped = ChildAt(loop, "LoopOn", "Manual").attribute("Value").as_bool();
    return reading;
}

std::string FindPartSample(ImportState& state, pugi::xml_node part, const SamplerKind& kind)
{
    const pugi::xml_node fileRef = ChildAt(part, "SampleRef", "FileRef");
    std::string path = ReadSamplePath(state, fileRef, GetChildAttributeString(fileRef, "Name"));
    if (path.empty()) {
        state.Log("\nWARN: Could not determine Sample from {}",
                  kind.isSimpler ? "Simpler" : "MultiSampler");
        path = kFallbackAudioFile;
    }
    return LocateSample(state, path).path;
}

/// A host parameter, the Live parameter that drives it, and the conversion for both.
struct SamplerParam {
    std::string_view host;
    pugi::xml_node liveParameter;
    std::optional<double> liveValue;
    ValueConversion conversion;
    SetAs setAs = SetAs::Value;
};

/// A host parameter set once, from a plain setting.
struct FixedParam {
    std::string_view host;
    std::optional<double> value;
    SetAs setAs = SetAs::Value;
};

void Configure(const DeviceTarget& target, int fx, pugi::xml_node device, pugi::xml_node part,
               const SamplerKind& kind)
{
    const pugi::xml_node volumeAndPan = device.child("VolumeAndPan");
    const pugi::xml_node envelope = volumeAndPan.child("Envelope");
    const pugi::xml_node pitch = device.child("Pitch");
    const pugi::xml_node globals = device.child("Globals");
    const pugi::xml_node loop = ChildAt(device, "Player", "LoopModulators");
    const auto number = [](pugi::xml_node owner, const char* name) {
        return ParseNumber(ReadParamManualAndTarget(owner, name).manual);
    };

    const bool hasVelocityGain =
        FindFxParamByName(target.state, target.track, fx, "Gain for minimum velocity") != kNoIndex;
    const SamplerReading reading = ReadPart(device, part, kind, hasVelocityGain);
    const double velDb = reading.velDb;
    const double partDb = reading.partDb;
    const double lengthMs = reading.lengthMs;
    const bool isLooped = reading.isLooped;
    const double fine = number(pitch, "TransposeFine").value_or(0.0);

    const SamplerParam automated[] = {
        {"Gain for minimum velocity",
         volumeAndPan.child("VolumeVelScale"),
         number(volumeAndPan, "VolumeVelScale"),
         {"Simpl_to_Rs5k_VelVol",
          [](double scale) { return DecibelsToGain(-kVelocityRangeDb * ClampUnit(scale)); }}},
        {"Volume",
         volumeAndPan.child("Volume"),
         number(volumeAndPan, "Volume"),
         {"Simpl_to_Rs5k_Volume",
          [velDb, partDb](double decibels) { return DecibelsToGain(decibels + velDb + partDb); }}},
        {"Pan",
         volumeAndPan.child("Panorama"),
         number(volumeAndPan, "Panorama"),
         {"Simpl_to_Rs5k_Pan", [](double pan) { return (pan + 1.0) * 0.5; }},
         SetAs::Normalized},
    };
    for (const SamplerParam& param : std::span{automated}) {
        const int index = FindFxParamByName(target.state, target.track, fx, param.host);
        if (index != kNoIndex && param.liveValue)
            SetAndAutomate(target, {fx, index}, *param.liveValue, param.liveParameter,
                           param.conversion, param.setAs);
    }

    const bool hasSample = reading.duration > 0.0;
    const FixedParam offsets[] = {
        {"Sample start offset", hasSample && (!kind.isSimpler || reading.startF != 0.0)
                                    ? std::optional{reading.startF}
                                    : std::nullopt},
        {"Sample end offset", hasSample && (!kind.isSimpler || reading.partEnd != 0.0)
                                  ? std::optional{reading.endF}
                                  : std::nullopt},
        {"Loop (requires note-offs)", isLooped ? 1.0 : 0.0},
    };

    const std::optional<double> release = number(envelope, "ReleaseTime");
    const int glideMode = ReadInt(ChildAt(globals, "PortamentoMode", "Manual"), 0);
    const SamplerParam shaped[] = {
        {"Loop start offset",
         loop.child("LoopLength"),
         number(loop, "LoopLength"),
         {"Simpl_to_Rs5k_LoopStart",
          [lengthMs](double length) { return (1.0 - length) / 30000.0 * lengthMs; }}},
        {"Crossfade loop length",
         loop.child("LoopFade"),
         number(loop, "LoopFade"),
         {"Simpl_to_Rs5k_LoopFade",
          [lengthMs](double fade) { return fade / 1000.0 * (lengthMs * 0.5); }}},
        {"Attack",
         envelope.child("AttackTime"),
         number(envelope, "AttackTime"),
         {"Simpl_to_Rs5k_Attack", [](double ms) { return ms / 2000.0; }}},
        {"Decay",
         envelope.child("DecayTime"),
         number(envelope, "DecayTime"),
         {"Simpl_to_Rs5k_Decay", [](double ms) { return (ms - 10.0) / 15000.0; }}},
        {"Sustain",
         envelope.child("SustainLevel"),
         number(envelope, "SustainLevel"),
         {"Simpl_to_Rs5k_Sustain",
          [](double level) { return DecibelsToGain(GainToDbFloor(level, kFloorDb)); }}},
        {"Release",
         envelope.child("ReleaseTime"),
         release,
         {"Simpl_to_Rs5k_Release",
          [isLooped, lengthMs](double ms) {
              return (isLooped ? ms : std::min(lengthMs, ms)) / 2000.0;
          }}},
        {"Pitch adjust",
         pitch.child("TransposeKey"),
         number(pitch, "TransposeKey"),
         {"Simpl_to_Rs5k_PitchAj",
          [fine](double key) { return (key + fine / 100.0 + 80.0) / 160.0; }}},
    };

    const int rootKey = ReadInt(part.child("RootKey"), kind.rootKeyDefault);
    const FixedParam ranges[] = {
        {"Pitch for start note", (80.0 - rootKey) / 160.0},
        {"Pitchbend range", ReadInt(globals.child("PitchBendRange"), 5) / 12.0, SetAs::Normalized},
        {"Max voices",
         VoicesFromIndex(ReadInt(globals.child("NumVoices"), kind.voicesDefault)) * 0.0625},
        {"Note range start", ReadInt(ChildAt(part, "KeyRange", "Min"), 0) / 127.0,
         SetAs::Normalized},
        {"Note range end", ReadInt(ChildAt(part, "KeyRange", "Max"), 127) / 127.0,
         SetAs::Normalized},
        {"Minimum velocity", (ReadInt(ChildAt(part, "VelocityRange", "Min"), 1) - 1) / 126.0,
         SetAs::Normalized},
        {"Maximum velocity", (ReadInt(ChildAt(part, "VelocityRange", "Max"), 127) - 1) / 126.0,
         SetAs::Normalized},
        {"Obey note-offs", ReadInt(globals.child("PlaybackMode"), 0) == 0 ? 1.0 : 0.0,
         SetAs::Normalized},
    };

    const auto setFixed = [&](const FixedParam& param) {
        const int index = FindFxParamByName(target.state, target.track, fx, param.host);
        if (index == kNoIndex || !param.value || !std::isfinite(*param.value))
            return;
        if (param.setAs == SetAs::Normalized)
            reaper::TrackFX_SetParamNormalized(target.track, fx, index, *param.value);
        else
            reaper::TrackFX_SetParam(target.track, fx, index, *param.value);
    };
    for (const FixedParam& param : offsets)
        setFixed(param);
    for (const SamplerParam& param : shaped) {
        const int index = FindFxParamByName(target.state, target.track, fx, param.host);
        if (index != kNoIndex && param.liveValue)
            SetAndAutomate(target, {fx, index}, *param.liveValue, param.liveParameter,
                           param.conversion);
    }
    for (const FixedParam& param : ranges)
        setFixed(param);

    if (glideMode != 0) {
        const SamplerParam portamento{
            "Portamento",
            globals.child("PortamentoTime"),
            number(globals, "PortamentoTime"),
            {"Simpl_to_Rs5k_Porta", [](double ms) { return ms / 1000.0; }},
            SetAs::Normalized};
        const int index = FindFxParamByName(target.state, target.track, fx, portamento.host);
        if (index != kNoIndex && portamento.liveValue)
            SetAndAutomate(target, {fx, index}, *portamento.liveValue, portamento.liveParameter,
                           portamento.conversion, portamento.setAs);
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
    if (!part || !ChildAt(device, "VolumeAndPan", "Envelope") || !device.child("Globals")) {
        target.state.Log("\nERROR: Could not find essential nodes (MultiSamplePart, Envelope, "
                         "Globals) in {} XML. Aborting conversion.",
                         kind.device);
        return;
    }
    const std::string sample = FindPartSample(target.state, part, kind);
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
