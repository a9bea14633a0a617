#include "live_import/live_set.h"

#include "base/parse.h"
#include "base/text.h"
#include "live_import/xml_readers.h"

#include <algorithm>
#include <utility>

namespace orvik::live {
namespace {

/// Parsed, a text of nothing but tiny elements takes twenty times its size.
bool HasTooManyNodes(std::string_view xml)
{
    constexpr std::ptrdiff_t kMostNodes = 50'000'000;
    const auto beginsNode = [](char c) { return c == '<' || c == '='; };
    return std::ssize(xml) > kMostNodes && std::ranges::count_if(xml, beginsNode) > kMostNodes;
}

} // namespace

int ParseMajorVersion(std::string_view text)
{
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.' && i > runStart) {
            // A minus sign is kept, so that such a version is refused rather than read as another.
            const std::size_t numberStart = runStart > 0 && text[runStart - 1] == '-' ? runStart - 1
                                                                                       : runStart;
            return ParseWholeInt(text.substr(numberStart, i - numberStart))
                .value_or(kUnknownVersion);
        }
        if (!IsDigit(text[i]))
            runStart = i + 1;
    }
    return kUnknownVersion;
}

LiveSet::LiveSet(std::string xml) : m_xml{std::move(xml)}
{
    m_isWellFormed = !HasTooManyNodes(m_xml) &&
                     m_document.load_buffer_inplace(m_xml.data(), m_xml.size(), pugi::parse_default,
                                                    pugi::encoding_utf8);
    if (!m_isWellFormed)
        m_document.reset();
    m_majorVersion = ParseMajorVersion(GetAttributeString(Root(), "MinorVersion"));
}

pugi::xml_node LiveSet::MasterTrack() const
{
    const pugi::xml_node master = Contents().child("MasterTrack");
    return master ? master : Contents().child("MainTrack");
}

} // namespace orvik::live
