/*
 * Turns pugixml elements into text, either as a string or as a trace on standard output.
 */
#include "live_import/xml_printing.h"

#include "base/trace.h"

namespace orvik::live {
namespace {

struct xml_string_writer : pugi::xml_writer {
    void write(const void* data, std::size_t size) override
    {
        // pugixml hands over its output in pieces, so each one is added to those before it.
        text.append(static_cast<const char*>(data), size);
    }

    std::string text;
};

std::string ToXmlText(pugi::xml_node node, const char* indent)
{
    xml_string_writer writer;
    node.print(writer, indent);
    return writer.text;
}

} // namespace

std::string NodeChildrenToXmlText(pugi::xml_node node)
{
    std::string text;
    for (const pugi::xml_node child : node.children())
        text += ToXmlText(child, "");
    return text;
}

void PrintElementsNamed(pugi::xml_node node, std::string_view name)
{
    const auto printIfNamed = [name](pugi::xml_node element) {
        if (element.name() == name)
            Trace(stdout, "{}\n----", ToXmlText(element, "  "));
        return false;
    };
    // The search below starts with the node's descendants, so the node itself is tested here. The
    // false that the test returns keeps the search going past a match.
    printIfNamed(node);
    node.find_node(printIfNamed);
}

} // namespace orvik::live
