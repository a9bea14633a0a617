#pragma once

#include "live_import/import_state.h"
#include "tests/support/host_test.h"

#include <string>
#include <string_view>

namespace standin {

/// A device parameter as a set writes it: its value and the id that automation names it by.
std::string LiveParam(std::string_view name, std::string_view manual, std::string_view target = "");

/// A float automation of the target, in a later version's list.
std::string LiveEnvelope(std::string_view target, std::string_view events);

/// A set of that version with one audio track, which holds the devices and the envelopes.
std::string LiveSetWithTrack(std::string_view devices, int version = 12,
                             std::string_view envelopes = "", std::string_view master = "");

/// The effect at a path of positions, counted from 0, from the track's chain inward.
Effect& EffectAt(const Track& track, std::initializer_list<int> path);

double ParameterValue(const Effect& effect, std::string_view name);
std::string Setting(const Effect& effect, std::string_view key);

/// Imports sets through the importer's hook, each into a project of its own as opening the set
/// would, with a host whose effect folders are empty.
class LiveSetTest : public HostTest {
protected:
    /// A host that rebuilds its list of effects on request.
    LiveSetTest() { host.version = "7.42/x64"; }

    /// Imports a set and returns its only track.
    Track& ImportDevices(std::string_view devices, int version = 12,
                         std::string_view envelopes = "");

    /// Expects the hook to load the set.
    void Import(const std::string& xml);

    /// Runs the steps that the host's next tick would, which end with the import's report. The
    /// import is no longer pending then.
    static void FinishImport();

    /// The import whose deferred steps are due.
    static const orvik::live::ImportState& Pending();

    std::filesystem::path EffectsFolder() const;
};

} // namespace standin
