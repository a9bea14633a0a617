#pragma once

#include "core/chunks/patcher.h"

#include <optional>
#include <string>
#include <string_view>

// Edits of envelopes as text. Each returns true when the chunk changed.

namespace orvik {

/// For the envelopes of a track and its sends and, with `includeFx`, of its effects.
bool IsEnvelopeBlockName(std::string_view name, bool includeFx);

/// Works on an envelope's own chunk.
class EnvelopeStatePatcher : public ChunkParserPatcher {
public:
    using ChunkParserPatcher::ChunkParserPatcher;

    /// Leaves it to the user whether the envelope is active.
    void SetVisOnly(bool visOnly) { m_visOnly = visOnly; }

    /// Makes the envelope active, visible and armed, or none of them.
    bool SetEnvelopeState(std::string_view blockName, int value);

private:
    void NotifyChunkLine(ChunkPass& line, int occurrence) override;

    int m_stateValue = 0;
    bool m_visOnly = false;
};

/// Works on a track's chunk. The envelopes of its takes are left alone.
class EnvelopeBlocksPatcher : public ChunkParserPatcher {
public:
    using ChunkParserPatcher::ChunkParserPatcher;

    /// The blocks one after the other, without those of effects. Nothing when there are none.
    std::optional<std::string> GetTrackEnvelopes();

    /// Points at or before the start of the project stay where they are.
    bool OffsetEnvelopePoints(double seconds);
    bool RemoveEnvelopes();
};

/// Works on a track's chunk.
class ArmEnvelopePatcher : public ChunkParserPatcher {
public:
    enum class Envelopes { All, ReceiveVolume, ReceivePan, ReceiveMute, FxParameter };
    enum class Arming { Disarm, Arm, Toggle };

    using ChunkParserPatcher::ChunkParserPatcher;

    bool ArmEnvelopes(Envelopes envelopes, Arming arming);

private:
    void NotifyChunkLine(ChunkPass& line, int occurrence) override;

    Envelopes m_envelopes = Envelopes::All;
    Arming m_arming = Arming::Toggle;
};

} // namespace orvik
