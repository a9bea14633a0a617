#pragma once

#include "core/chunks/patcher.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A "chain" is the text of effects without a block around it, as in the host's chain files.

namespace orvik {

enum class FxChainKind { Normal, Input };
enum class TakeScope { AllTakes, ActiveTake };

/// Finds a chain's block in a track's chunk.
constexpr LineQuery FxChainQuery(FxChainKind kind = FxChainKind::Normal)
{
    const std::string_view keyword = kind == FxChainKind::Input ? "<FXCHAIN_REC" : "<FXCHAIN";
    return {.depth = 2, .parent = keyword.substr(1), .keyword = keyword, .breakKeyword = "<ITEM"};
}

/// The line of a track's chunk whose token 1 is the index of the selected effect.
constexpr LineQuery kLastSelectedFxQuery{
    .depth = 2, .parent = "FXCHAIN", .keyword = "LASTSEL", .breakKeyword = "<ITEM"};

/// -1 for a null track; 0 when the chain names no selection.
int GetTrackLastSelectedFx(MediaTrack* track);

/// Appends a take's effect block that holds the chain.
void AppendTakeFxBlock(std::string& text, std::string_view chain);

class FXChainTrackPatcher : public ChunkParserPatcher {
public:
    using ChunkParserPatcher::ChunkParserPatcher;

    /// An empty chain leaves the track without effects. True when the chunk changed.
    bool SetFXChain(std::string_view chain, FxChainKind kind = FxChainKind::Normal);
};

class FXChainTakePatcher : public ChunkParserPatcher {
public:
    explicit FXChainTakePatcher(MediaItem* item) : ChunkParserPatcher{item}, m_item{item} {}

    /// All that is inside the active take's effect block; nothing when that is empty or missing.
    std::optional<std::string> GetFXChain();

    /// Without a chain the takes lose their effect blocks. True when the chunk changed.
    bool SetFXChain(std::optional<std::string_view> chain, TakeScope scope);

private:
    int PatchTakes(TakeScope scope, const std::function<void(ChunkPass&)>& visit);

    MediaItem* m_item;
};

/// Moves the learned MIDI messages of a track's effect parameters to another channel.
class LearnChannelPatcher : public ChunkParserPatcher {
public:
    static constexpr int kEveryFx = -1;

    using ChunkParserPatcher::ChunkParserPatcher;

    /// `channel` is 0 to 15. True when the chunk changed.
    bool SetLearnChannel(int channel, int fxIndex = kEveryFx);

private:
    void NotifyParseStart() override { m_fxCounter = -1; }
    void NotifyChunkLine(ChunkPass& line, int occurrence) override;

    int m_channel = 0;
    int m_fxIndex = kEveryFx;
    int m_fxCounter = -1;
};

struct FxSummary {
    /// "VST", "AU", "JS" or "DX".
    std::string type;
    std::string name;
    std::string file;

    friend bool operator==(const FxSummary&, const FxSummary&) = default;
};

class FxSummaryParser : public ChunkParserPatcher {
public:
    using ChunkParserPatcher::ChunkParserPatcher;

    /// The plug-ins of a track's chain, in order.
    std::vector<FxSummary> GetFxSummary();

private:
    void NotifyStartElement(ChunkPass& line) override;
    void NotifyEndElement(ChunkPass& line) override;

    std::vector<FxSummary> m_entries;
};

} // namespace orvik
