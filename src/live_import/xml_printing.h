#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

// For looking into a set while working on the importer.

namespace orvik::live {

/// An element to a line, not indented.
std::string NodeChildrenToXmlText(pugi::xml_node node);

/// Writes each element of that name to standard output, the node itself included.
void PrintElementsNamed(pugi::xml_node node, std::string_view name);

} // namespace orvik::live
