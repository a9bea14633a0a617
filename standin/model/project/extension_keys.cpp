/*
 * Turns named texts into a block of lines and back. A value goes out as one quoted token where
 * that reads back unchanged, and otherwise as Base64 in a child block; the reader picks its
 * decoder by whether a child is a block.
 */
#include "model/project/extension_keys.h"

#include "model/project/base64.h"
#include "model/project/tokens.h"

namespace standin {

ExtensionKeys ReadExtensionKeys(const Chunk& block)
{
    ExtensionKeys keys;
    for (const Chunk& child : block.children) {
        const Tokens tokens{child.line};
        if (child.IsBlock())
            keys.emplace(tokens.Text(1), DecodeBase64(child.children));
        else
            keys.emplace(tokens.Text(0), tokens.Text(1));
    }
    return keys;
}

void AppendExtensionKeys(Lines& lines, std::string_view keyword, const ExtensionKeys& keys)
{
    Chunk block{std::string{keyword}};
    for (const auto& [name, value] : keys) {
        if (value.empty())
            continue;
        const std::string token = QuoteToken(value);
        // Reading the token back shows whether quoting preserves this value.
        if (Tokens{token}.Text(0) == value)
            block.children.emplace_back(QuoteToken(name) + ' ' + token);
        else
            block.children.emplace_back("<BIN " + QuoteToken(name), EncodeBase64(value));
    }
    if (!block.children.empty())
        lines.push_back(std::move(block));
}

} // namespace standin
