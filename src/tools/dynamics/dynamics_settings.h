#pragma once

#include "ui/drawn/breakpoint_envelope.h"

#include <picojson.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The dynamics window's file: its analysis window and its curve, as one line of JSON.

namespace orvik {

/// {"nodes": [{"x", "y", "sh", "p1", "p2"}...]}.
picojson::object EnvelopeToJson(const breakpoint_envelope& curve);

/// Replaces the curve's nodes, sorted, when "nodes" is a non-empty array of nodes whose five
/// fields are all numbers. Otherwise the curve stays as it was, and the result is false.
bool ReadEnvelopeNodesFromJson(breakpoint_envelope& curve, const picojson::object& stored);

std::string SerializeDynamicsSettings(double windowMilliseconds, const breakpoint_envelope& curve);

struct DynamicsSettings {
    /// Absent when the file gives no number.
    std::optional<double> windowMilliseconds;
    bool curveRead = false;
};

/// Reads what it can of a file's text into `curve`; text that is not JSON changes nothing.
DynamicsSettings ParseDynamicsSettings(std::string_view text, breakpoint_envelope& curve);

/// The host's resource folder and "/orvik_dynamics_processor.json".
std::string DynamicsSettingsPath();

} // namespace orvik
