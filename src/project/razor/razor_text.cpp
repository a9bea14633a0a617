/*
 * Converts between the host's razor text and lists of entries, and reads or writes that text as a
 * track property. The form selects the property as well as the parser or formatter, so one
 * argument keeps the two in agreement. Reading a track gets its text and parses it; writing
 * formats the whole list and sets it in one go.
 */
#include "project/razor/razor_text.h"

#include "base/line_tokenizer.h"
#include "base/text.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace orvik {
namespace {

const char* PropertyName(RazorForm form)
{
    return form == RazorForm::Plain ? "P_RAZOREDITS" : "P_RAZOREDITS_EXT";
}

RazorEntry ReadTriple(const LineTokens& tokens, int first)
{
    return {.time = {tokens.Double(first), tokens.Double(first + 1)},
            .envelopeGuid = std::string{tokens[first + 2]}};
}

std::vector<RazorEntry> ParsePlain(std::string_view text)
{
    std::vector<RazorEntry> entries;
    const LineTokens tokens{text};
    // Plain text is one flat run of tokens. Seven of them give triples at 0 and 3, and the seventh
    // is dropped.
    for (int first = 0; first + 2 < tokens.Count(); first += 3)
        entries.push_back(ReadTriple(tokens, first));
    return entries;
}

std::vector<RazorEntry> ParseExtended(std::string_view text)
{
    std::vector<RazorEntry> entries;
    LineTokens tokens;
    while (!text.empty()) {
        tokens.Parse(TakeField(text, ','));
        // A blank field between two commas makes no entry.
        if (tokens.Count() == 0)
            continue;
        RazorEntry& entry = entries.emplace_back(ReadTriple(tokens, 0));
        // Without top and bottom tokens both become 0 here, replacing the full height that an
        // entry has by default.
        entry.vertical = {tokens.Double(3), tokens.Double(4)};
    }
    return entries;
}

} // namespace

std::vector<RazorEntry> ParseRazorText(std::string_view text, RazorForm form)
{
    return form == RazorForm::Plain ? ParsePlain(text) : ParseExtended(text);
}

std::string FormatRazorText(std::span<const RazorEntry> entries, RazorForm form)
{
    std::string text;
    // The inserter appends to the same string as the separators do, so the two may alternate.
    const auto out = std::back_inserter(text);
    for (const RazorEntry& entry : entries) {
        if (!text.empty())
            text += form == RazorForm::Plain ? ' ' : ',';
        // The quotes keep an empty envelope field as a token of its own. An area on the track's
        // lane from 1.5 to 2.5 starts with 1.5 2.5 "", and the numbers after it stay in their
        // places.
        fmt::format_to(out, "{} {} \"{}\"", entry.time.start, entry.time.end, entry.envelopeGuid);
        if (form == RazorForm::Extended)
            fmt::format_to(out, " {} {}", entry.vertical.start, entry.vertical.end);
    }
    return text;
}

std::vector<RazorEntry> ReadRazorEntries(MediaTrack* track, RazorForm form)
{
    return ParseRazorText(GetText(track, PropertyName(form)), form);
}

void WriteRazorEntries(MediaTrack* track, std::span<const RazorEntry> entries, RazorForm form)
{
    SetText(track, PropertyName(form), FormatRazorText(entries, form));
}

TrackEnvelope* FindRazorEnvelope(MediaTrack* track, const RazorEntry& entry)
{
    if (entry.envelopeGuid.empty())
        return nullptr;
    return reaper::GetTrackEnvelopeByChunkName(track, entry.envelopeGuid.c_str());
}

bool AnyRazorEdits()
{
    // Whether there is any text settles the question, so nothing is parsed, and the search stops
    // at the first track that has some.
    return std::ranges::any_of(Tracks(), [](MediaTrack* track) {
        return !GetText(track, PropertyName(RazorForm::Plain)).empty();
    });
}

} // namespace orvik
