#pragma once

#include "base/line_tokenizer.h"
#include "project/envelopes/envelope_point.h"
#include "project/envelopes/envelope_scale.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of an envelope: a line that names its kind, header lines, "PT" lines and a closing ">".
// Nothing here calls the host, and a value that is missing or garbled reads as 0.

namespace orvik {

struct EnvelopeHeader {
    /// The opening line, such as "<VOLENV2". Empty when no line names a kind that we know.
    std::string kindLine;
    EnvelopeType kind = EnvelopeType::Unknown;
    ValueRange range;

    /// First: active.
    std::array<int, 2> act{0, -1};
    /// First: visible. Second: in a lane of its own.
    std::array<int, 3> vis{};
    std::array<int, 2> laneHeights{};
    int arm = 0;
    /// First: the shape of new points.
    std::array<int, 3> defShape{};
    int volType = kUnscaled;

    /// One for each automation item.
    std::vector<std::string> pooledLines;
    /// The extension keys, with their block's opening and closing lines.
    std::string extBlock;
};

/// Fields that the text has no line for keep their values. Other lines are not kept.
void ParseEnvelopeHeader(std::string_view chunk, EnvelopeHeader& header);

/// What comes before the points. It has no "EGUID" line.
std::string FormatEnvelopeHeader(const EnvelopeHeader& header);

/// Nothing for any other line.
std::optional<EnvelopePointRecord> ParseEnvelopePointLine(const LineTokens& tokens);

enum class PointLineForm { Short, WithMetadata };

void AppendPointLine(const EnvelopePointRecord& point, std::string& text, PointLineForm form);

struct EnvelopeBlock {
    /// The lines before the first point, as they stand.
    std::string rawHeader;
    std::vector<EnvelopePointRecord> points;
};

EnvelopeBlock SplitEnvelopeBlock(std::string_view chunk);

/// Whether the text begins like an envelope's opening line.
bool IsEnvelopeBlockLine(std::string_view text);

/// The chunk of a track without the envelope of that GUID; nothing when it holds no such envelope.
std::optional<std::string> WithoutEnvelopeBlock(std::string_view trackChunk, std::string_view guid);

} // namespace orvik
