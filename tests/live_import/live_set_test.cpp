/*
 * Builds small sets from pieces of XML, feeds them to the import hook and looks up effects,
 * parameters and settings in the project that results. A test imports first, may then inspect the
 * pending import, and finishes it last, since the deferred steps end the pending state.
 */
#include "tests/live_import/live_set_test.h"

#include "base/paths.h"
#include "live_import/import_hook.h"
#include "model/project_files.h"
#include "model/state_context.h"

#include <fmt/format.h>

namespace standin {

std::string LiveParam(std::string_view name, std::string_view manual, std::string_view target)
{
    // The name fills both the opening and the closing tag. Nothing is escaped, so the arguments
    // must already be valid XML text.
    return fmt::format(R"(<{0}><Manual Value="{1}"/><AutomationTarget Id="{2}"/></{0}>)", name,
                       manual, target);
}

std::string LiveEnvelope(std::string_view target, std::string_view events)
{
    return fmt::format(
        R"(<AutomationEnvelope><EnvelopeTarget><PointeeId Value="{}"/></EnvelopeTarget>)"
        R"(<Automation><Events>{}</Events></Automation></AutomationEnvelope>)",
        target, events);
}

std::string LiveSetWithTrack(std::string_view devices, int version, std::string_view envelopes,
                             std::string_view master)
{
    // The element's name depends on the version: 11 gives MasterTrack, 12 gives MainTrack.
    const char* masterName = version >= 12 ? "MainTrack" : "MasterTrack";
    return fmt::format(
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<Ableton MajorVersion="5" MinorVersion="{0}.0_100" Creator="Ableton Live {0}.0">)"
        R"(<LiveSet><Tracks><AudioTrack Id="10"><Name><EffectiveName Value="Bus"/></Name>)"
        R"(<AutomationEnvelopes><Envelopes>{1}</Envelopes></AutomationEnvelopes>)"
        R"(<DeviceChain><DeviceChain><Devices>{2}</Devices></DeviceChain></DeviceChain>)"
        R"(</AudioTrack></Tracks>)"
        R"(<{3}><DeviceChain><DeviceChain><Devices>{4}</Devices></DeviceChain></DeviceChain></{3}>)"
        R"(</LiveSet></Ableton>)",
        version, envelopes, devices, masterName, master);
}

void LiveSetTest::Import(const std::string& xml)
{
    StateContext context;
    GiveWayOnFirstLine(host, context);
    ASSERT_EQ(orvik::live::LoadLiveSetText(
                  xml, orvik::PathToUtf8(host.resources.Path() / "set.als"), context),
              orvik::live::kLoaded);
}

Track& LiveSetTest::ImportDevices(std::string_view devices, int version, std::string_view envelopes)
{
    Import(LiveSetWithTrack(devices, version, envelopes));
    // A failed ASSERT in Import returns from Import alone, so this line can be reached with no
    // track. Throwing ends the test before front() is called on an empty list, which is undefined.
    if (project().Tracks().empty())
        throw std::runtime_error{"The set gave no track"};
    return *project().Tracks().front();
}

// The path {1, 0} takes the track's second effect, then the first effect inside it. An effect
// without contents leaves the chain null, so a further step throws. The path needs at least one
// position.
Effect& EffectAt(const Track& track, std::initializer_list<int> path)
{
    const EffectChain* chain = &track.effects;
    Effect* effect = nullptr;
    for (const int position : path) {
        effect = chain ? chain->At(position) : nullptr;
        if (!effect)
            throw std::out_of_range{"No effect at that place"};
        chain = effect->contents.get();
    }
    return *effect;
}

double ParameterValue(const Effect& effect, std::string_view name)
{
    for (const EffectParameter& parameter : effect.parameters) {
        if (parameter.name == name)
            return parameter.value;
    }
    throw std::out_of_range{fmt::format("No parameter {}", name)};
}

// A missing key and a key stored with an empty value both give an empty string.
std::string Setting(const Effect& effect, std::string_view key)
{
    const auto found = effect.settings.find(key);
    return found == effect.settings.end() ? "" : found->second;
}

void LiveSetTest::FinishImport()
{
    orvik::live::RunDeferredImportSteps();
}

const orvik::live::ImportState& LiveSetTest::Pending()
{
    const orvik::live::ImportState* state = orvik::live::PendingImport();
    if (!state)
        throw std::logic_error{"No import is pending"};
    return *state;
}

std::filesystem::path LiveSetTest::EffectsFolder() const
{
    return host.resources.Path() / "Effects";
}

} // namespace standin
