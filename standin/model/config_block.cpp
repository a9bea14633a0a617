/*
 * Gives each named variable its own byte vector and numbers them from 1, which leaves 0 free for
 * an unknown name.
 */
#include "model/config_block.h"

#include <utility>

namespace standin {

void ConfigBlock::Remove(std::string_view name)
{
    // Only the name goes. The bytes stay, so the offsets of other variables do not shift.
    offsets_.erase(std::string{name});
}

int ConfigBlock::OffsetOf(std::string_view name) const
{
    const auto found = offsets_.find(name);
    return found == offsets_.end() ? 0 : found->second;
}

std::span<std::byte> ConfigBlock::At(int offset)
{
    // Turns the 0 of `OffsetOf` into an empty span, which is how `Find` reports an unknown name.
    if (offset < 1 || std::cmp_greater(offset, variables_.size()))
        return {};
    return variables_[static_cast<std::size_t>(offset) - 1];
}

std::span<std::byte> ConfigBlock::Allocate(std::string_view name, std::size_t size)
{
    // Zero-filled. When the outer vector grows, the inner ones are moved and keep their buffers,
    // so spans handed out earlier stay valid. A redefined name gets a new offset, while the old
    // one still reaches the old bytes.
    variables_.emplace_back(size);
    offsets_[std::string{name}] = static_cast<int>(variables_.size());
    return variables_.back();
}

} // namespace standin
