/*
 * Turns each locator of the set into a project marker at the time of its beat, keeping its id as
 * the marker's number where that is a whole number.
 */
#include "live_import/locators.h"

#include "base/parse.h"
#include "live_import/tempo_map.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"

namespace orvik::live {

void ImportLocators(pugi::xml_node locators)
{
    constexpr int kAnyNumber = -1;
    for (const pugi::xml_node locator : locators.children("Locator")) {
        const pugi::xml_node nameElement = locator.child("Name");
        const std::string name = nameElement ? ReadName(nameElement) : "Locator";
        // Without a usable id, -1 leaves the choice of number to the host.
        const int number = ParseWholeInt(GetAttributeString(locator, "Id")).value_or(kAnyNumber);
        reaper::AddProjectMarker(nullptr, /*isRegion=*/false,
                                 SecondsAt(ReadBeats(locator.child("Time"))), 0.0, name.c_str(),
                                 number);
    }
}

} // namespace orvik::live
