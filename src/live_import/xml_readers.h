#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>

// A set is a stranger's file, and these are the way in for all that it says. Each takes a null node
// for a missing element. An empty text means "not set"; a view lives as long as the set.

namespace orvik::live {

/// The first child of the first name, its first child of the second name, and so on.
template <typename... Names>
pugi::xml_node ChildAt(pugi::xml_node node, Names... names)
{
    ((node = node.child(names)), ...);
    return node;
}

int CountChildElements(pugi::xml_node node, const char* name);

std::string_view GetAttributeString(pugi::xml_node node, const char* attribute = "Value");
std::string_view GetChildAttributeString(pugi::xml_node node, const char* child,
                                         const char* attribute = "Value");

/// The first text inside the child.
std::string_view GetChildTextString(pugi::xml_node node, const char* child);

/// The first such attribute below the node that is not empty, in document order, at any depth.
std::string_view FindDescendantAttribute(pugi::xml_node node, std::string_view element,
                                         const char* attribute = "Value");

/// The element's value as a name for the host and the console. Every name from a set is read
/// here: the host keeps names in lines of its project, so a name is made one line of well-formed
/// text, whatever the set holds.
std::string ReadName(pugi::xml_node node, const char* attribute = "Value");

/// The element's own name, such as a device's kind, made clean text in the same way.
std::string ReadElementName(pugi::xml_node node);

/// The element's value as the name of a file or a plug-in that the host is asked for, made one
/// line as `ReadName` makes it. Nothing when it is not UTF-8: the host has nothing of that name.
std::optional<std::string> ReadReference(pugi::xml_node node, const char* attribute = "Value");

/// Nothing for text that is no finite number. The result is small enough that sums and products
/// of a few such numbers stay finite.
std::optional<double> ParseNumber(std::string_view text);

/// `ParseNumber` of an attribute, with 0 for none.
double ReadNumber(pugi::xml_node node, const char* attribute = "Value");

/// `ReadNumber` for a place or a length in quarter notes, kept within what the host can count in
/// MIDI ticks.
double ReadBeats(pugi::xml_node node, const char* attribute = "Value");

int ReadInt(pugi::xml_node node, int fallback = 0);

/// The whole part of the "Value" attribute, for a number that picks one thing among others, such
/// as a key or an entry of a table. Nothing when it is missing or no number.
std::optional<int> ReadIndex(pugi::xml_node node);

/// False when missing.
bool ReadFlag(pugi::xml_node node);

/// A device parameter's value and the id by which automation names it.
struct ParamManualAndTarget {
    std::string_view manual;
    std::string_view targetId;
};

ParamManualAndTarget ReadParamManualAndTarget(pugi::xml_node device, const char* parameter);

} // namespace orvik::live
