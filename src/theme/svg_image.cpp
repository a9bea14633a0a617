/*
 * Keeps an SVG in two forms: an XML tree that can be searched and edited, and the parsed image
 * that sizes and renderings are taken from. Loading fills the tree first and parses the image from
 * its serialized text. Hiding elements edits the tree and parses again, because a change to the
 * tree alone would not show in a rendering. Rendered pixels go to PNG through a buffer in memory.
 */
#include "theme/svg_image.h"

#include "base/files.h"

#include <nanosvg.h>
#include <nanosvgrast.h>
#include <pugixml.hpp>
#include <stb_image_write.h>

#include <cstring>
#include <sstream>
#include <string>

namespace orvik {
namespace {

struct ImageDeleter {
    void operator()(NSVGimage* image) const { nsvgDelete(image); }
};

struct RasterizerDeleter {
    void operator()(NSVGrasterizer* rasterizer) const { nsvgDeleteRasterizer(rasterizer); }
};

using ParsedImage = std::unique_ptr<NSVGimage, ImageDeleter>;

/// The parser reads its input in place, so it gets a copy.
ParsedImage Parse(const pugi::xml_document& document)
{
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    std::string copy = std::move(text).str();
    return ParsedImage{nsvgParse(copy.data(), "px", 96.0f)};
}

pugi::xpath_node_set ElementsWithId(const pugi::xml_document& document, std::string_view id)
{
    // The id is bound as a variable instead of being spliced into the expression, so quotes inside
    // it cannot change the query. The temporary string supplies the terminating zero that a
    // string_view may lack.
    pugi::xpath_variable_set variables;
    variables.set("id", std::string{id}.c_str());
    return document.select_nodes(pugi::xpath_query{"//*[@id = $id]", &variables});
}

// The PNG writer may hand over its output in several pieces, so each is added to the end.
void AppendBytes(void* context, void* data, int size)
{
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
}

} // namespace

struct SvgDocument::Parts {
    pugi::xml_document xml;
    ParsedImage image;
};

SvgDocument::SvgDocument(std::unique_ptr<Parts> parts) : m_parts{std::move(parts)} {}
// These are defaulted here, where Parts is complete, as unique_ptr needs that to delete it. A
// moved-from document has no parts and may only be assigned to or destroyed.
SvgDocument::SvgDocument(SvgDocument&&) noexcept = default;
SvgDocument& SvgDocument::operator=(SvgDocument&&) noexcept = default;
SvgDocument::~SvgDocument() = default;

std::optional<SvgDocument> SvgDocument::LoadFromFile(std::string_view path)
{
    const std::optional<std::string> text = ReadWholeFile(path);
    return text ? LoadFromText(*text) : std::nullopt;
}

std::optional<SvgDocument> SvgDocument::LoadFromText(std::string_view text)
{
    auto parts = std::make_unique<Parts>();
    // Well-formed XML with another root is turned away here, before the image parser sees it.
    if (!parts->xml.load_buffer(text.data(), text.size()) ||
        std::strcmp(parts->xml.document_element().name(), "svg") != 0)
        return std::nullopt;
    parts->image = Parse(parts->xml);
    if (!parts->image)
        return std::nullopt;
    return SvgDocument{std::move(parts)};
}

double SvgDocument::Width() const
{
    return m_parts->image->width;
}

double SvgDocument::Height() const
{
    return m_parts->image->height;
}

bool SvgDocument::HasElementWithId(std::string_view id) const
{
    return !ElementsWithId(m_parts->xml, id).empty();
}

void SvgDocument::HideElementsWithId(std::string_view id)
{
    for (const pugi::xpath_node& found : ElementsWithId(m_parts->xml, id)) {
        // Unlike opacity, which a child may set again, this hides the whole subtree.
        pugi::xml_node element = found.node();
        // An existing attribute is reused, since appending would add a second one of the same
        // name.
        pugi::xml_attribute display = element.attribute("display");
        (display ? display : element.append_attribute("display")).set_value("none");
    }
    // Only a successful parse replaces the image, so it never becomes null under Width, Height and
    // Render.
    if (ParsedImage image = Parse(m_parts->xml))
        m_parts->image = std::move(image);
}

PixelImage SvgDocument::Render(int width, int height) const
{
    const NSVGimage& image = *m_parts->image;
    // Checked before the allocation and the divisions below. At the limit, 8192 by 8192 pixels
    // take 256 MiB.
    if (width <= 0 || height <= 0 || width > kMaxRenderSide || height > kMaxRenderSide ||
        image.width <= 0 || image.height <= 0)
        return {};
    const std::unique_ptr<NSVGrasterizer, RasterizerDeleter> rasterizer{nsvgCreateRasterizer()};
    if (!rasterizer)
        return {};

    PixelImage result{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    // The two scales are independent: a 16 by 16 image rendered at 32 by 16 is scaled by 2 and 1.
    // The last argument is the row length in bytes.
    nsvgRasterizeXY(rasterizer.get(), m_parts->image.get(), 0, 0, width / image.width,
                    height / image.height, reinterpret_cast<unsigned char*>(result.pixels.data()),
                    width, height, width * 4);
    return result;
}

bool WritePng(const PixelImage& image, std::string_view path)
{
    if (image.IsEmpty())
        return false;
    std::string png;
    // The file is written only after encoding succeeds, so a failed encoding leaves an existing
    // file as it was.
    return stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4,
                                  image.pixels.data(), image.width * 4) != 0 &&
           WriteWholeFile(path, png);
}

} // namespace orvik
