#pragma once

#include "base/scope.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace orvik::live {

constexpr int kUnknownVersion = -1;

/// The first run of digits that a point follows: 11 for "11.0_433".
int ParseMajorVersion(std::string_view text);

/// A parsed set. Its nodes and their texts live as long as it does.
class LiveSet : Pinned {
public:
    /// Parses the text in place, so a set is in memory only once.
    explicit LiveSet(std::string xml);

    /// When false, every node is null.
    bool IsWellFormed() const { return m_isWellFormed; }

    /// It was not parsed because its document would take more memory than a set may.
    bool IsTooLarge() const { return m_isTooLarge; }

    int MajorVersion() const { return m_majorVersion; }

    pugi::xml_node Root() const { return m_document.child("Ableton"); }

    /// The element that holds tracks, locators and grooves.
    pugi::xml_node Contents() const { return Root().child("LiveSet"); }

    /// Under either of the names that it has had.
    pugi::xml_node MasterTrack() const;

private:
    std::string m_xml;
    pugi::xml_document m_document;
    bool m_isWellFormed = false;
    bool m_isTooLarge = false;
    int m_majorVersion = kUnknownVersion;
};

} // namespace orvik::live
