#pragma once

#include <pugixml.hpp>

namespace orvik::live {

/// Adds a project marker for each locator in the list.
void ImportLocators(pugi::xml_node locators);

} // namespace orvik::live
