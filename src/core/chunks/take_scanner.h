#pragma once

#include "core/chunks/patcher.h"

#include <unordered_set>
#include <vector>

namespace orvik {

struct TakeScan {
    /// -1 when no take has a recording pass.
    int maxRecPass = -1;

    /// By take index, 0 for none. A pass is listed for the first take that has it only.
    std::vector<int> recPasses;
    std::vector<int> takeColors;
};

/// Reads what the host's functions do not tell about an item's takes.
class TakeScanPatcher : public ChunkParserPatcher {
public:
    using ChunkParserPatcher::ChunkParserPatcher;

    TakeScan ScanTakes();

private:
    void NotifyParseStart() override;
    void NotifyChunkLine(ChunkPass& line, int occurrence) override;
    void BeginTake();

    TakeScan m_scan;
    std::unordered_set<int> m_seenPasses;
};

} // namespace orvik
