/*
 * Reads text, names, numbers and flags out of the nodes of a set. Numbers go from the attribute's
 * text through ParseNumber, which limits their size, and are then narrowed to beats or whole
 * numbers where a caller needs that. A null node or a missing attribute gives empty text, which
 * the number readers turn into 0, a fallback or nothing.
 */
#include "live_import/xml_readers.h"

#include "base/numbers.h"
#include "base/parse.h"
#include "base/unicode.h"

#include <algorithm>
#include <iterator>

namespace orvik::live {
namespace {

// Two numbers at this limit multiply to 1e24, far below the 1.8e308 or so that a double can hold.
constexpr double kLargestNumber = 1e12;

/// More than a day at the fastest tempo, and less than 2^31 ticks.
constexpr double kLastBeat = 2e6;

} // namespace

int CountChildElements(pugi::xml_node node, const char* name)
{
    const auto children = node.children(name);
    return static_cast<int>(std::distance(children.begin(), children.end()));
}

std::string_view GetAttributeString(pugi::xml_node node, const char* attribute)
{
    return node.attribute(attribute).value();
}

std::string_view GetChildAttributeString(pugi::xml_node node, const char* child,
                                         const char* attribute)
{
    return GetAttributeString(node.child(child), attribute);
}

std::string_view GetChildTextString(pugi::xml_node node, const char* child)
{
    return node.child_value(child);
}

std::string_view FindDescendantAttribute(pugi::xml_node node, std::string_view element,
                                         const char* attribute)
{
    // Unlike the library's path searches, `find_node` does not recurse.
    const pugi::xml_node found = node.find_node([&](pugi::xml_node candidate) {
        // An element of the right name whose attribute is empty is passed over. If none qualifies,
        // the null node gives an empty view.
        return candidate.name() == element && !GetAttributeString(candidate, attribute).empty();
    });
    return GetAttributeString(found, attribute);
}

std::string ReadName(pugi::xml_node node, const char* attribute)
{
    return ToOneLineOfText(GetAttributeString(node, attribute));
}

std::string ReadElementName(pugi::xml_node node)
{
    return ToOneLineOfText(node.name());
}

std::optional<std::string> ReadReference(pugi::xml_node node, const char* attribute)
{
    const std::string_view text = GetAttributeString(node, attribute);
    // Tested on the raw text, since ToOneLineOfText makes well-formed text of whatever it gets and
    // would hide a malformed name.
    if (!Utf16Length(text))
        return std::nullopt;
    return ToOneLineOfText(text);
}

std::optional<double> ParseNumber(std::string_view text)
{
    const std::optional<double> number = ParseLeadingDouble(text);
    if (!number)
        return std::nullopt;
    return std::clamp(*number, -kLargestNumber, kLargestNumber);
}

double ReadNumber(pugi::xml_node node, const char* attribute)
{
    return ParseNumber(GetAttributeString(node, attribute)).value_or(0.0);
}

double ReadBeats(pugi::xml_node node, const char* attribute)
{
    // The second, tighter limit: 5e13 leaves ParseNumber as 1e12 and comes out here as 2e6.
    return std::clamp(ReadNumber(node, attribute), -kLastBeat, kLastBeat);
}

int ReadInt(pugi::xml_node node, int fallback)
{
    return TruncToInt(ParseNumber(GetAttributeString(node)).value_or(fallback));
}

std::optional<int> ReadIndex(pugi::xml_node node)
{
    const std::optional<double> number = ParseNumber(GetAttributeString(node));
    // Keeps a missing number apart from a real 0, which ReadInt with its default fallback does
    // not.
    return number ? std::optional{TruncToInt(*number)} : std::nullopt;
}

bool ReadFlag(pugi::xml_node node)
{
    return node.attribute("Value").as_bool();
}

ParamManualAndTarget ReadParamManualAndTarget(pugi::xml_node device, const char* parameter)
{
    const pugi::xml_node element = device.child(parameter);
    return {GetChildAttributeString(element, "Manual"),
            GetChildAttributeString(element, "AutomationTarget", "Id")};
}

} // namespace orvik::live
