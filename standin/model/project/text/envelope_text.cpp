/*
 * Converts envelopes to chunk blocks and back. Reading sorts a block's lines into points,
 * automation items, extension keys and the rest, from which the header values are then read;
 * writing puts them back in a fixed order. Points and automation items keep the line they came
 * from, so tokens that no field stands for survive a round trip. Reading an owner's envelopes
 * fills the matching objects already there instead of replacing them.
 */
#include "model/project/text/envelope_text.h"

#include "model/project/text/line_format.h"

namespace standin {
namespace {

const BlockFormat<EnvelopeState> kHeaderFormat{
    {"EGUID {}", {{1, &EnvelopeState::guid}}},
    {"ACT 0 -1", {{1, &EnvelopeState::active}}},
    {"VIS 0 1 1", {{1, &EnvelopeState::visible}, {2, &EnvelopeState::inOwnLane}}},
    {"LANEHEIGHT 0 0", {{1, &EnvelopeState::laneHeight}}},
    {"ARM 0", {{1, &EnvelopeState::armed}}},
    {"DEFSHAPE 0 -1 -1", {{1, &EnvelopeState::defaultShape}}},
    {"VOLTYPE 0", {{1, &EnvelopeState::volumeType}}, Written::UnlessDefault},
};

// Bit 0 of token 5 is the selection, so flags of 3 read as selected and 2 as not. Token 6 has no
// field and is left as it was read.
const LineFormat<EnvelopePoint> kPointFormat{
    "PT 0 0 0",
    {
        {1, &EnvelopePoint::time},
        {2, &EnvelopePoint::value},
        {3, &EnvelopePoint::shape},
        {4, &EnvelopePoint::signature},
        {5, Computed<EnvelopePoint>{
                [](const EnvelopePoint& point) -> double { return point.selected; },
                [](EnvelopePoint& point, double flags) { point.selected = ToInteger(flags) & 1; }}},
        {7, &EnvelopePoint::tension},
    },
};

const LineFormat<AutomationItem> kAutomationItemFormat{
    "POOLEDENVINST 1 0 0 0 1 0 0.5 1 1 0 0 1 0 0",
    {{1, &AutomationItem::pool}, {2, &AutomationItem::position}, {3, &AutomationItem::length}},
};

template <class Object>
Object ObjectFromLine(const LineFormat<Object>& format, const std::string& line)
{
    Object object;
    ReadLine(object, format, line);
    object.line = line;
    return object;
}

/// Takes the envelope that `block` describes out of `old`, if it is there.
std::unique_ptr<Envelope> TakeMatching(Envelopes& old, const Chunk& block)
{
    // Parameter envelopes share a keyword, so the index on the opening line tells them apart:
    // "<PARMENV 3" matches only an envelope of parameter 3.
    const int parameter = block.Keyword() == "<PARMENV" ? Tokens{block.line}.Integer(1) : -1;
    // Entries that an earlier block took are null by now, so two blocks never get the same
    // envelope.
    for (auto& envelope : old) {
        if (envelope && envelope->Keyword() == block.Keyword() &&
            envelope->Parameter() == parameter)
            return std::move(envelope);
    }
    return nullptr;
}

} // namespace

Chunk WriteEnvelope(const Envelope& envelope)
{
    Chunk block{envelope.openingLine,
                WriteLines<EnvelopeState>(envelope, kHeaderFormat, envelope.lines)};
    for (const AutomationItem& item : envelope.automationItems)
        block.children.emplace_back(WriteLine(item, kAutomationItemFormat, item.line));
    AppendExtensionKeys(block.children, "<EXT", envelope.extensionKeys);
    for (const EnvelopePoint& point : envelope.points)
        block.children.emplace_back(WriteLine(point, kPointFormat, point.line));
    return block;
}

void AppendEnvelopes(Lines& lines, const Envelopes& envelopes)
{
    for (const auto& envelope : envelopes) {
        if (envelope->IsPresent())
            lines.push_back(WriteEnvelope(*envelope));
    }
}

void ReadEnvelope(Envelope& envelope, const Chunk& block)
{
    // Starts from a fresh state, so a value whose line is missing falls back to its default
    // instead of keeping the old one.
    EnvelopeState state;
    for (const Chunk& child : block.children) {
        const std::string_view keyword = child.Keyword();
        if (keyword == kPointFormat.Keyword())
            state.points.push_back(ObjectFromLine(kPointFormat, child.line));
        else if (keyword == kAutomationItemFormat.Keyword())
            state.automationItems.push_back(ObjectFromLine(kAutomationItemFormat, child.line));
        else if (keyword == "<EXT")
            state.extensionKeys = ReadExtensionKeys(child);
        else
            state.lines.push_back(child);
    }
    // Points, automation items and extension keys are already out of `state.lines`; what the
    // format does not know stays there to be written back.
    ReadLines(state, kHeaderFormat, state.lines);

    static_cast<EnvelopeState&>(envelope) = std::move(state);
    envelope.listed = true;
    envelope.SortPoints();
    envelope.Changed();
}

void ReadEnvelopes(Envelopes& envelopes, EnvelopeOwner owner,
                   const std::vector<const Chunk*>& blocks)
{
    Envelopes old = std::move(envelopes);
    envelopes.clear();
    for (const Chunk* block : blocks) {
        std::unique_ptr<Envelope> envelope = TakeMatching(old, *block);
        if (!envelope)
            envelope = std::make_unique<Envelope>(owner, block->line);
        // A reused envelope was matched by keyword and parameter alone, so the opening line is
        // taken over in full.
        envelope->openingLine = block->line;
        ReadEnvelope(*envelope, *block);
        envelopes.push_back(std::move(envelope));
    }
    // An envelope that was never present is in no chunk, and so cannot have been removed from one.
    for (auto& envelope : old) {
        // One that is present but still here is missing from the new blocks, and is destroyed with
        // `old`.
        if (envelope && !envelope->IsPresent())
            envelopes.push_back(std::move(envelope));
    }
    SortEnvelopes(envelopes);
}

} // namespace standin
