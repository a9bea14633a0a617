#pragma once

#include "core/chunks/chunk_walker.h"

#include <string_view>

namespace orvik {

constexpr int kAnyDepth = -1;
constexpr int kEveryOccurrence = -1;

/// Names lines by their place in the block tree. In a track's chunk "<TRACK" and the lines right
/// inside it have depth 1 and the parent "TRACK"; "<FXCHAIN" has depth 2 and the parent "FXCHAIN".
struct LineQuery {
    int depth = kAnyDepth;
    std::string_view parent;

    /// The first token. One that begins with "<" stands for the whole block that its line opens.
    std::string_view keyword;

    /// Which of the matching lines is meant, counted from 0. The rest are "the others".
    int occurrence = 0;

    /// The search gives up at the first line with this keyword.
    std::string_view breakKeyword;

    /// Depth, parent and keyword must all be given and agree.
    bool Matches(const ChunkWalker& line) const
    {
        return depth > 0 && line.Depth() == depth && line.Is(keyword) && line.Parent() == parent;
    }

    /// Like `Matches`, but the first of the three that is left out lets every line pass.
    bool Admits(const ChunkWalker& line) const
    {
        if (line.Depth() == 0 || (depth != kAnyDepth && line.Depth() != depth))
            return false;
        if (depth == kAnyDepth || parent.empty())
            return line.HasTokens();
        return line.Parent() == parent && (keyword.empty() ? line.HasTokens() : line.Is(keyword));
    }

    bool Selects(int index) const { return occurrence == kEveryOccurrence || occurrence == index; }
};

} // namespace orvik
