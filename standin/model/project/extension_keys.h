#pragma once

#include "model/project/chunk.h"

#include <functional>
#include <map>

namespace standin {

/// The texts that extensions keep on an object as "P_EXT:name", by name.
using ExtensionKeys = std::map<std::string, std::string, std::less<>>;

[[nodiscard]] ExtensionKeys ReadExtensionKeys(const Chunk& block);

/// Appends a block that opens with `keyword`, unless no key has a value.
void AppendExtensionKeys(Lines& lines, std::string_view keyword, const ExtensionKeys& keys);

} // namespace standin
