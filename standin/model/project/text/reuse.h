#pragma once

#include "model/project/chunk.h"
#include "model/project/guid.h"
#include "model/project/tokens.h"

#include <algorithm>
#include <map>
#include <memory>

namespace standin {

/// The identity on the line with that keyword; nothing when the line is missing or was blanked.
[[nodiscard]] inline std::optional<Guid> IdentityIn(const Lines& lines, std::string_view keyword)
{
    const Chunk* chunk = FindLine(lines, keyword);
    return chunk ? ParseGuid(Tokens{chunk->line}.Text(1)) : std::nullopt;
}

/// Chooses, for each part of a chunk, the object that is to be read from it, so that handles
/// survive: the one with the part's identity or, for a part without one, the first that no part
/// names. Gives null where a new object is needed, and leaves the unused ones in `old`.
template <class Object>
[[nodiscard]] std::vector<std::unique_ptr<Object>>
Reuse(std::vector<std::unique_ptr<Object>>& old, const std::vector<std::optional<Guid>>& identities)
{
    std::map<Guid, std::unique_ptr<Object>*> byIdentity;
    for (auto& object : old)
        byIdentity.emplace(object->guid, &object);

    std::vector<std::unique_ptr<Object>> chosen(identities.size());
    for (std::size_t i = 0; i < identities.size(); ++i) {
        const auto named = identities[i] ? byIdentity.find(*identities[i]) : byIdentity.end();
        if (named != byIdentity.end())
            chosen[i] = std::move(*named->second);
    }
    std::erase(old, nullptr);

    auto spare = old.begin();
    for (std::size_t i = 0; i < identities.size() && spare != old.end(); ++i) {
        if (!identities[i])
            chosen[i] = std::move(*spare++);
    }
    std::erase(old, nullptr);
    return chosen;
}

} // namespace standin
