/*
 * Turns the analysis window length and the curve into JSON and back. Reading runs picojson with a
 * context of its own that stores numbers too large for a double as null. The window length and the
 * curve are then read independently, so a bad one does not stop the other.
 */
#include "tools/dynamics/dynamics_settings.h"

#include "base/text.h"
#include "platform/reaper/functions.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace orvik {
namespace {

constexpr const char* kPositionKey = "x";
constexpr const char* kValueKey = "y";
constexpr const char* kShapeKey = "sh";
constexpr const char* kTensionKey = "p1";
constexpr const char* kSecondShapeKey = "p2";

/// Reads as the parser's own context does, but a number beyond a double's range becomes null, which
/// every reader takes for a missing value; the parser's own context would throw.
class FiniteNumbers : public picojson::default_parse_context {
public:
    using default_parse_context::default_parse_context;

    // A number such as 1e999 arrives here as infinity and is stored as null. Returning true lets
    // the parser go on, so only the field concerned is lost to the readers.
    bool set_number(double number)
    {
        *out_ = std::isfinite(number) ? picojson::value{number} : picojson::value{};
        return true;
    }

    // The inherited version would parse elements with the parser's own context, so this one and
    // parse_object_item pass FiniteNumbers down to every level. depths_ carries on the remaining
    // nesting allowance. The pointer to the new element stays valid because the array does not
    // grow until that element is parsed.
    template <typename Iter>
    bool parse_array_item(picojson::input<Iter>& in, std::size_t /*index*/)
    {
        auto& array = out_->get<picojson::array>();
        FiniteNumbers element{&array.emplace_back(), depths_};
        return picojson::_parse(element, in);
    }

    template <typename Iter>
    bool parse_object_item(picojson::input<Iter>& in, const std::string& key)
    {
        // A repeated key finds the same member again, so its last value wins.
        FiniteNumbers member{&out_->get<picojson::object>()[key], depths_};
        return picojson::_parse(member, in);
    }
};

// A missing key and a value of another type give the same empty result.
std::optional<double> NumberAt(const picojson::object& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->second.is<double>())
        return std::nullopt;
    return found->second.get<double>();
}

std::optional<EnvelopeNode> ReadNode(const picojson::value& stored)
{
    if (!stored.is<picojson::object>())
        return std::nullopt;
    const auto& object = stored.get<picojson::object>();
    const auto x = NumberAt(object, kPositionKey);
    const auto y = NumberAt(object, kValueKey);
    const auto shape = NumberAt(object, kShapeKey);
    const auto p1 = NumberAt(object, kTensionKey);
    const auto p2 = NumberAt(object, kSecondShapeKey);
    // The shape's range is checked before the cast, since converting a double that does not fit an
    // int is undefined. The cast drops fractions: 2.9 becomes 2.
    if (!x || !y || !shape || !p1 || !p2 || std::abs(*shape) > INT32_MAX)
        return std::nullopt;
    return EnvelopeNode{.x = *x, .y = *y, .shape = static_cast<int>(*shape), .p1 = *p1, .p2 = *p2};
}

} // namespace

picojson::object EnvelopeToJson(const breakpoint_envelope& curve)
{
    picojson::array nodes;
    for (const EnvelopeNode& node : curve.nodes) {
        nodes.emplace_back(picojson::object{
            {kPositionKey, picojson::value{node.x}},
            {kValueKey, picojson::value{node.y}},
            {kShapeKey, picojson::value{static_cast<double>(node.shape)}},
            {kTensionKey, picojson::value{node.p1}},
            {kSecondShapeKey, picojson::value{node.p2}},
        });
    }
    return {{"nodes", picojson::value{std::move(nodes)}}};
}

bool ReadEnvelopeNodesFromJson(breakpoint_envelope& curve, const picojson::object& stored)
{
    const auto found = stored.find("nodes");
    if (found == stored.end() || !found->second.is<picojson::array>())
        return false;
    const auto& array = found->second.get<picojson::array>();
    // An empty list counts as a failure, so stored data cannot leave the curve without nodes.
    if (array.empty())
        return false;
    // Every node is checked before any is replaced, so a broken file leaves the curve whole.
    std::vector<EnvelopeNode> nodes;
    for (const picojson::value& element : array) {
        const std::optional<EnvelopeNode> node = ReadNode(element);
        if (!node)
            return false;
        nodes.push_back(*node);
    }
    // The stored order is not relied on; the nodes are sorted once they are in place.
    curve.nodes = std::move(nodes);
    curve.SortNodes();
    return true;
}

// The window is stored as its length in milliseconds, not as an index into a table.
// ParseDynamicsSettings does not look at "plugin_version".
std::string SerializeDynamicsSettings(double windowMilliseconds, const breakpoint_envelope& curve)
{
    const picojson::object settings{
        {"plugin_version", picojson::value{"1"}},
        {"analysiswindowsize", picojson::value{windowMilliseconds}},
        {"dyn_envelope", picojson::value{EnvelopeToJson(curve)}},
    };
    return picojson::value{settings}.serialize();
}

DynamicsSettings ParseDynamicsSettings(std::string_view text, breakpoint_envelope& curve)
{
    DynamicsSettings settings;
    picojson::value root;
    FiniteNumbers context{&root};
    std::string error;
    // Errors come back as text, and a root that is not an object is treated like one. Both return
    // before the curve is touched.
    picojson::_parse(context, text.begin(), text.end(), &error);
    if (!error.empty() || !root.is<picojson::object>())
        return settings;
    const auto& object = root.get<picojson::object>();
    settings.windowMilliseconds = NumberAt(object, "analysiswindowsize");
    const auto stored = object.find("dyn_envelope");
    // Without a non-empty curve object, curveRead stays false and the curve keeps its nodes.
    if (stored != object.end() && stored->second.is<picojson::object>() &&
        !stored->second.get<picojson::object>().empty())
        settings.curveRead =
            ReadEnvelopeNodesFromJson(curve, stored->second.get<picojson::object>());
    return settings;
}

std::string DynamicsSettingsPath()
{
    return std::string{TextOrEmpty(reaper::GetResourcePath())} + "/orvik_dynamics_processor.json";
}

} // namespace orvik
