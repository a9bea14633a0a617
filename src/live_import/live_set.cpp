#include "live_import/live_set.h"

#include "base/parse.h"
#include "base/text.h"
#include "live_import/xml_readers.h"

#include <utility>

namespace orvik::live {
namespace {

/// Far above what the largest real sets take parsed, which is a few times their text. Tiny
/// elements take some twenty times theirs, so a small file could otherwise take all memory.
constexpr std::size_t kMostDocumentBytes = std::size_t{640} << 20;

/// While it lives, the parser is refused memory beyond the document's share. Frees are not
/// counted: a parse only takes.
class DocumentMemoryLimit : Pinned {
public:
    DocumentMemoryLimit()
        : m_allocate{pugi::get_memory_allocation_function()},
          m_free{pugi::get_memory_deallocation_function()}
    {
        s_allocate = m_allocate;
        s_taken = 0;
        pugi::set_memory_management_functions(AllocateWithinLimit, m_free);
    }
    ~DocumentMemoryLimit() { pugi::set_memory_management_functions(m_allocate, m_free); }

private:
    static void* AllocateWithinLimit(std::size_t size)
    {
        if (size > kMostDocumentBytes - s_taken)
            return nullptr;
        s_taken += size;
        return s_allocate(size);
    }

    inline static pugi::allocation_function s_allocate = nullptr;
    inline static std::size_t s_taken = 0;
    pugi::allocation_function m_allocate;
    pugi::deallocation_function m_free;
};

} // namespace

int ParseMajorVersion(std::string_view text)
{
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.' && i > runStart) {
            // A minus sign is kept, so that such a version is refused rather than read as another.
            const std::size_t numberStart =
                runStart > 0 && text[runStart - 1] == '-' ? runStart - 1 : runStart;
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
    const DocumentMemoryLimit limit;
    const pugi::xml_parse_result parsed = m_document.load_buffer_inplace(
        m_xml.data(), m_xml.size(), pugi::parse_default, pugi::encoding_utf8);
    m_isWellFormed = parsed;
    m_isTooLarge = parsed.status == pugi::status_out_of_memory;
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
