/*
 * Finds the version in a downloaded header, splits it into numbers, compares two such lists and
 * formats one for display.
 */
#include "core/update/versions.h"

#include "base/parse.h"
#include "base/text.h"

#include <algorithm>

namespace orvik {
namespace {

std::string_view WithoutTerminator(std::string_view version)
{
    // Searches for the two characters backslash and 0, not for a NUL. Without them `find` gives
    // `npos` and the whole text is kept.
    return version.substr(0, version.find("\\0"));
}

int NumberAt(std::span<const int> version, std::size_t index)
{
    return index < version.size() ? version[index] : 0;
}

} // namespace

std::optional<std::string_view> FindPublishedVersion(std::string_view versionFile)
{
    // If the name is missing, the inner search gives `npos`, and a search from there finds nothing
    // either, so one test covers both.
    const std::size_t opening = versionFile.find('"', versionFile.find("ORVIK_VERSION_STR"));
    if (opening == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = versionFile.substr(opening + 1);
    // Without a closing quote, as in a truncated file, there is no version.
    return Contains(rest, "\"") ? std::optional{TakeField(rest, '"')} : std::nullopt;
}

std::vector<int> ParseVersionNumbers(std::string_view version)
{
    std::vector<int> numbers;
    for (std::string_view rest = WithoutTerminator(version); !rest.empty();)
        numbers.push_back(ParseIntText(TakeField(rest, ',')));
    return numbers;
}

std::string VersionDisplayText(std::string_view version)
{
    return ReplaceAll(WithoutTerminator(version), ",", ".");
}

bool IsVersionNewer(std::span<const int> a, std::span<const int> b)
{
    // The first difference decides, by number and not by text: 2,10 is newer than 2,9, while 2,5
    // and 2,5,0,0 are equal.
    for (std::size_t index = 0; index < std::max(a.size(), b.size()); ++index) {
        if (NumberAt(a, index) != NumberAt(b, index))
            return NumberAt(a, index) > NumberAt(b, index);
    }
    return false;
}

} // namespace orvik
