/*
 * Turns envelope text into records and back, and finds or removes envelope blocks in larger
 * chunks. Everything works on views that are consumed line by line: taking a line or a block's
 * body shortens the caller's view, so what is left is also the position. One path reads the header
 * into fields and formats it again, another keeps the header raw and parses the points. Point
 * lines are read and written by token position, so the parser and the writer must change together.
 */
#include "project/envelopes/envelope_chunk.h"

#include "base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <span>

namespace orvik {
namespace {

using enum EnvelopeType;

struct KindText {
    std::string_view text;
    EnvelopeType kind;
};

// The first text that an opening line contains decides.
constexpr KindText kKindTexts[] = {
    {"PARMENV", FxParam},    {"AUXVOLENV", Volume}, {"VOLENV2", Volume},      {"HWVOLENV", Volume},
    {"VOLENV", VolumePreFx}, {"AUXPANENV", Pan},    {"PANENV2", Pan},         {"HWPANENV", Pan},
    {"PANENV", PanPreFx},    {"WIDTHENV2", Width},  {"WIDTHENV", WidthPreFx}, {"MUTEENV", Mute},
    {"SPEEDENV", Playrate},  {"PITCHENV", Pitch},   {"TEMPOENV", TempoMap},
};

/// Without a sign. As in C, "0x" begins a hexadecimal number and "0" an octal one.
std::uint32_t ParseMagnitude(std::string_view token)
{
    if (token.starts_with('-') || token.starts_with('+'))
        token.remove_prefix(1);
    // "010" gives 8 and "0X1F" gives 31. A lone "0" takes the octal path and is still 0.
    int base = token.starts_with('0') ? 8 : 10;
    if (StartsWithIgnoringCase(token, "0x")) {
        base = 16;
        token.remove_prefix(2);
    }
    std::uint32_t number = 0;
    // Reading stops at the first character that is no digit of the base, so "1.5" gives 1. Without
    // digits, or beyond 32 bits, the number keeps its 0.
    std::from_chars(token.data(), token.data() + token.size(), number, base);
    return number;
}

int ParseLiteral(std::string_view token)
{
    const std::uint32_t magnitude = ParseMagnitude(token);
    // The negation is done unsigned because it cannot overflow there: "-1" becomes 4294967295 and
    // then the int -1, and "-2147483648" works as well.
    return static_cast<int>(token.starts_with('-') ? 0U - magnitude : magnitude);
}

/// The rest of a block whose opening line was just taken, up to and including its closing line.
std::string_view TakeBlockBody(std::string_view& rest)
{
    // The depth starts at 1 for the opening line already taken, and nested blocks raise it. The
    // body is whatever the loop consumed, so a block that is never closed runs to the end of the
    // text.
    const std::string_view start = rest;
    for (int depth = 1; depth > 0 && !rest.empty();) {
        const std::string_view line = TrimText(TakeLine(rest));
        if (line.starts_with('<'))
            ++depth;
        else if (line == ">")
            --depth;
    }
    return start.substr(0, start.size() - rest.size());
}

/// Empty lines are left out.
void AppendLines(std::string& text, std::string_view lines)
{
    while (!lines.empty()) {
        if (const std::string_view line = TakeLine(lines); !line.empty())
            AppendLine(text, line);
    }
}

/// Where the values of a header line go; empty for any other line.
std::span<int> FindHeaderFields(std::string_view line, EnvelopeHeader& header)
{
    // The spans point into the header, so the caller fills it through them. The space after each
    // keyword keeps a longer word with the same beginning from matching.
    const std::pair<std::string_view, std::span<int>> keywords[] = {
        {"ACT ", header.act},
        {"VIS ", header.vis},
        {"LANEHEIGHT ", header.laneHeights},
        {"ARM ", {&header.arm, 1}},
        {"DEFSHAPE ", header.defShape},
        {"VOLTYPE ", {&header.volType, 1}},
    };
    for (const auto& [keyword, fields] : keywords) {
        if (line.starts_with(keyword))
            return fields;
    }
    return {};
}

bool ReadHeaderLine(std::string_view line, EnvelopeHeader& header)
{
    const std::span<int> fields = FindHeaderFields(line, header);
    if (fields.empty())
        return false;
    // Token 0 is the keyword. The number of fields decides how many values are read: "VIS 1 0"
    // sets vis to 1, 0, 0, and surplus values are dropped.
    const LineTokens tokens{line};
    for (int token = 1; int& field : fields)
        field = ParseLiteral(tokens[token++]);
    return true;
}

bool ReadKindLine(std::string_view line, EnvelopeHeader& header)
{
    // The table's order matters, since "<AUXVOLENV" also contains "VOLENV" and would become
    // VolumePreFx if that entry came first. "MUTEENV" stands once for track, send and hardware
    // mutes.
    const auto found = std::ranges::find_if(
        kKindTexts, [line](const KindText& known) { return Contains(line, known.text); });
    if (found == std::end(kKindTexts))
        return false;

    header.kindLine = line;
    header.kind = found->kind;
    header.range = GetFullRange(header.kind);
    // A parameter's range is on its own line: "<PARMENV 3 0 1 0.5" is parameter 3 from 0 to 1 with
    // its centre at 0.5.
    if (header.kind == FxParam) {
        const LineTokens tokens{line};
        header.range = {
            .min = tokens.Double(2), .max = tokens.Double(3), .centre = tokens.Double(4)};
    }
    return true;
}

} // namespace

void ParseEnvelopeHeader(std::string_view chunk, EnvelopeHeader& header)
{
    // Lines behind the points are read too: an automation item that is missed here is lost.
    while (!chunk.empty()) {
        const std::string_view line = TrimText(TakeLine(chunk));
        // Points are skipped first, because their metadata is free text and could contain the name
        // of a kind.
        if (line.starts_with("PT ") || ReadHeaderLine(line, header) || ReadKindLine(line, header))
            continue;
        if (Contains(line, "POOLEDENVINST")) {
            header.pooledLines.emplace_back(line);
        } else if (Contains(line, "<EXT")) {
            // The body is taken whole, so no line in it is mistaken for a header line. This block
            // and the pooled lines are appended, so a header that is used again keeps its earlier
            // ones.
            AppendLine(header.extBlock, line);
            AppendLines(header.extBlock, TakeBlockBody(chunk));
        }
    }
}

std::string FormatEnvelopeHeader(const EnvelopeHeader& header)
{
    std::string text = fmt::format("{}\nACT {}\nVIS {}\nLANEHEIGHT {}\nARM {}\nDEFSHAPE {}\n",
                                   header.kindLine, fmt::join(header.act, " "),
                                   fmt::join(header.vis, " "), fmt::join(header.laneHeights, " "),
                                   header.arm, fmt::join(header.defShape, " "));
    for (const std::string& line : header.pooledLines)
        AppendLine(text, line);
    if (header.volType != kUnscaled)
        AppendLine(text, "VOLTYPE 1");
    // The closing ">" is left to the caller, who writes the points first.
    return text + header.extBlock;
}

std::optional<EnvelopePointRecord> ParseEnvelopePointLine(const LineTokens& tokens)
{
    if (tokens[0] != "PT")
        return std::nullopt;
    // Short lines leave the last tokens out, which then read as 0 or empty. Only the lowest bit of
    // token 5 selects the point: 3 does, 2 does not.
    return EnvelopePointRecord{.time = tokens.Double(1),
                               .value = tokens.Double(2),
                               .tension = tokens.Double(7),
                               .selected = ParseLiteral(tokens[5]) % 2 != 0,
                               .shape = static_cast<PointShape>(ParseLiteral(tokens[3])),
                               .field4 = ParseLiteral(tokens[4]),
                               .field6 = ParseLiteral(tokens[6]),
                               .number9 = ParseMagnitude(tokens[9]),
                               .number10 = ParseMagnitude(tokens[10]),
                               .metadata = std::string{tokens[8]}};
}

void AppendPointLine(const EnvelopePointRecord& point, std::string& text, PointLineForm form)
{
    const auto out = std::back_inserter(text);
    fmt::format_to(out, "PT {:.12f} {:.10f} {} {} {:d} {} {:.8f}", point.time, point.value,
                   static_cast<int>(point.shape), point.field4, point.selected, point.field6,
                   point.tension);
    if (form == PointLineForm::WithMetadata) {
        // Empty metadata is still written as a pair of quotes, which holds its place so that the
        // two numbers after it stay tokens 9 and 10.
        const std::string metadata = Contains(point.metadata, "\"") ? QuoteToken(point.metadata)
                                                                    : '"' + point.metadata + '"';
        fmt::format_to(out, " {} {} {}", metadata, point.number9, point.number10);
    }
    text += '\n';
}

EnvelopeBlock SplitEnvelopeBlock(std::string_view chunk)
{
    chunk = TrimText(chunk);
    // Otherwise the closing line would end up in the raw header of a block without points.
    if (chunk.ends_with('>'))
        chunk.remove_suffix(1);

    EnvelopeBlock block;
    LineTokens tokens;
    while (!chunk.empty()) {
        const std::string_view line = TakeLine(chunk);
        tokens.Parse(line);
        if (std::optional<EnvelopePointRecord> point = ParseEnvelopePointLine(tokens))
            block.points.push_back(std::move(*point));
        else if (block.points.empty() && !TrimText(line).empty())
            AppendLine(block.rawHeader, line);
    }
    return block;
}

bool IsEnvelopeBlockLine(std::string_view text)
{
    // A "<", then capitals that hold "ENV" after their first.
    constexpr std::size_t kSearchedLength = 12;
    std::string_view rest = text.substr(0, kSearchedLength);
    for (TakeField(rest, '<'); !rest.empty(); TakeField(rest, '<')) {
        // For "<VOLENV2" the capitals are "VOLENV", with "ENV" at position 3, so it matches.
        // "<ENV" does not, as the search starts at position 1.
        const std::string_view capitals =
            rest.substr(0, rest.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        if (capitals.find("ENV", 1) != std::string_view::npos)
            return true;
    }
    return false;
}

std::optional<std::string> WithoutEnvelopeBlock(std::string_view trackChunk, std::string_view guid)
{
    const std::string guidLine = fmt::format("EGUID {}", guid);
    for (std::string_view rest = trackChunk; !rest.empty();) {
        // Measured before the line is taken, so it ends right in front of a block that opens here.
        const std::string_view before = trackChunk.substr(0, trackChunk.size() - rest.size());
        const std::string_view line = TrimText(TakeLine(rest));
        // Only an envelope's body is taken whole. Other blocks are entered line by line, so
        // envelopes nested in them are found too. After a match, rest begins behind the closing
        // line, and joining both parts leaves the block out.
        if (line.starts_with('<') && IsEnvelopeBlockLine(line) &&
            Contains(TakeBlockBody(rest), guidLine))
            return fmt::format("{}{}", before, rest);
    }
    return std::nullopt;
}

} // namespace orvik
