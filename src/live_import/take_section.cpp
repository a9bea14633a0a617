#include "live_import/take_section.h"

#include "core/chunks/chunk_pass.h"
#include "core/chunks/patcher.h"
#include "platform/reaper/functions.h"

#include <fmt/format.h>

namespace orvik::live {

// The host keeps no function for a section: it is a source that holds another in the take's chunk,
// written as the host writes it.
MediaItem_Take* PlaySection(MediaItem* item, const SampleSection& section)
{
    constexpr LineQuery kSource{.depth = 2, .parent = "SOURCE", .keyword = "<SOURCE"};
    // Live's loops meet without a crossfade.
    constexpr double kOverlapSeconds = 0.0;

    const std::optional<std::string> length = FormatNumberToken(section.length);
    const std::optional<std::string> start = FormatNumberToken(section.start);
    if (!length || !start)
        return nullptr;

    const KeepObjectIds keepTake;
    ChunkParserPatcher patcher{item, {.autoCommit = false}};
    const std::optional<std::string> source = patcher.GetSubChunk(kSource);
    if (!source)
        return nullptr;
    const std::string wrapped =
        fmt::format("<SOURCE SECTION\nLENGTH {}\nSTARTPOS {}\nOVERLAP {}\n{}{}>\n", *length, *start,
                    kOverlapSeconds, *source, source->ends_with('\n') ? "" : "\n");
    if (patcher.ReplaceSubChunk(kSource, wrapped) == 0 || !patcher.Commit())
        return nullptr;
    return reaper::GetActiveTake(item);
}

} // namespace orvik::live
