#pragma once

#include "core/chunks/patcher.h"

#include <string>

namespace orvik {

/// Indents a chunk as the host does in its files. Skipped runs stay as they are.
class ChunkIndenter : public ChunkParserPatcher {
public:
    using ChunkParserPatcher::ChunkParserPatcher;

    bool Indent() { return Notify() > 0; }

private:
    void NotifyChunkLine(ChunkPass& line, int) override
    {
        const std::size_t levels = line.Depth() - (line.Kind() == LineKind::Opening ? 1 : 0);
        line.ReplaceLine(std::string(2 * levels, ' ').append(line.Text()) + '\n');
    }
};

} // namespace orvik
