#include "core/chunks/take_scanner.h"

#include "base/parse.h"

#include <algorithm>
#include <utility>

namespace orvik {

TakeScan TakeScanPatcher::ScanTakes()
{
    Notify({.depth = 1, .parent = "ITEM", .occurrence = kEveryOccurrence});
    return std::move(m_scan);
}

void TakeScanPatcher::NotifyParseStart()
{
    m_scan = {};
    m_seenPasses.clear();
    // The host writes no TAKE line for the first take.
    BeginTake();
}

void TakeScanPatcher::NotifyChunkLine(ChunkPass& line, int)
{
    const std::optional<int> value = ParseWholeInt(line.Tokens()[1]);
    if (line.Is("TAKE")) {
        BeginTake();
    } else if (line.Is("TAKECOLOR") && value) {
        m_scan.takeColors.back() = *value;
    } else if (line.Is("RECPASS") && value) {
        m_scan.maxRecPass = std::max(m_scan.maxRecPass, *value);
        if (m_seenPasses.insert(*value).second)
            m_scan.recPasses.back() = *value;
    }
}

void TakeScanPatcher::BeginTake()
{
    m_scan.recPasses.push_back(0);
    m_scan.takeColors.push_back(0);
}

} // namespace orvik
