/*
 * Reads the event lines of a MIDI source into notes, controllers and other events, and writes them
 * back. The text gives each event's distance from the one before, so Reader adds these up into
 * absolute ticks and pairs note-ons with note-offs. WriteMidi splits the notes again, sorts all
 * events by tick and turns ticks back into distances. The reading order and trailing text kept
 * with each event let unchanged events return to their old places.
 */
#include "model/project/guid.h"
#include "model/project/midi.h"
#include "model/project/tokens.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>

namespace standin {
namespace {

constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kControlChange = 0xB0;
constexpr int kAllNotesOff = 0x7B;

/// An event line: "E", "e" when selected, with "m" when muted; ticks since the last; three hex
/// bytes.
struct ShortEvent {
    bool selected = false;
    bool muted = false;
    int message = 0;
    int channel = 0;
    int data1 = 0;
    int data2 = 0;
    MidiOrigin origin{};
};

bool IsShortEvent(std::string_view keyword)
{
    return keyword == "E" || keyword == "e" || keyword == "Em" || keyword == "em";
}

bool IsEvent(const Chunk& chunk)
{
    const std::string_view keyword = chunk.Keyword();
    return IsShortEvent(keyword) || keyword == "<X" || keyword == "<x" || keyword == "<Xm" ||
           keyword == "<xm";
}

// Gives 0 for text that does not start with a hex digit or whose number exceeds a byte, because
// from_chars then leaves the value alone.
int HexByte(std::string_view text)
{
    unsigned char value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return value;
}

ShortEvent ParseShortEvent(const Tokens& tokens, int order)
{
    // The status byte holds the message in its upper half and the channel in its lower: 91 is a
    // note-on (0x90) on channel 1.
    const int status = HexByte(tokens.Text(2));
    ShortEvent event{tokens.Text(0).starts_with('e'),
                     tokens.Text(0).ends_with('m'),
                     status & 0xF0,
                     status & 0x0F,
                     HexByte(tokens.Text(3)),
                     HexByte(tokens.Text(4)),
                     {order}};
    // Each token gets a leading space, so that EventLine can put the rest straight after the last
    // byte.
    for (std::size_t i = 5; i < tokens.Count(); ++i)
        event.origin.rest.append(" ").append(tokens.Raw(i));
    return event;
}

// Writes 0 as the distance, which WriteMidi replaces once the order of events is known. The
// message must have its low four bits clear, as the channel is merged into them.
Chunk EventLine(const ShortEvent& event)
{
    return Chunk{fmt::format("{}{} 0 {:02x} {:02x} {:02x}{}", event.selected ? 'e' : 'E',
                             event.muted ? "m" : "", event.message | event.channel, event.data1,
                             event.data2, event.origin.rest)};
}

// Takes the chunks one by one in file order, then gives up its sequence in Finish, which must be
// called last and once.
class Reader {
public:
    void Read(const Chunk& chunk, bool isLastEvent)
    {
        const Tokens tokens{chunk.line};
        if (IsEvent(chunk)) {
            // Every event moves the position, including those kept as raw text and the end marker,
            // as later distances count from it.
            position_ += tokens.Number(1);
            ++order_;
            // A shape line belongs to the controller read most recently, so it must follow that
            // controller in the text.
            ReadEvent(chunk, tokens, isLastEvent);
        } else if (chunk.Keyword() == "ENV" && !sequence_.controllers.empty()) {
            sequence_.controllers.back().shape = tokens.Integer(1);
            sequence_.controllers.back().tension = tokens.Number(2);
        } else {
            // At least 1, since lengths in quarters are divided by this.
            if (chunk.Keyword() == "HASDATA")
                sequence_.ticksPerQuarter = std::max(tokens.Integer(2), 1);
            (order_ == 0 ? sequence_.header : sequence_.trailer).push_back(chunk);
        }
    }

    MidiSequence Finish()
    {
        sequence_.lengthTicks = position_;
        // Notes that never met a note-off last until the end of the source.
        for (const auto& [key, indices] : sounding_) {
            for (const std::size_t index : indices)
                sequence_.notes[index].end = position_;
        }
        if (!FindLine(sequence_.trailer, "GUID") && !FindLine(sequence_.header, "GUID"))
            sequence_.trailer.insert(sequence_.trailer.begin(),
                                     Chunk{"GUID " + GuidText(NewGuid())});
        return std::move(sequence_);
    }

private:
    void ReadEvent(const Chunk& chunk, const Tokens& tokens, bool isLastEvent)
    {
        if (chunk.IsBlock())
            return Keep(chunk);
        const ShortEvent event = ParseShortEvent(tokens, order_);
        // The host marks the end of the source with an all-notes-off.
        if (isLastEvent && event.message == kControlChange && event.data1 == kAllNotesOff)
            return;
        // A note-on with velocity 0 counts as a note-off. An end without a sounding note is kept
        // as raw text, so that writing does not lose it.
        if (event.message == kNoteOn && event.data2 > 0)
            StartNote(event);
        else if (event.message != kNoteOn && event.message != kNoteOff)
            AddController(event);
        else if (!EndNote(event))
            Keep(chunk);
    }

    void Keep(const Chunk& chunk) { sequence_.others.push_back({position_, chunk, order_}); }

    void StartNote(const ShortEvent& event)
    {
        // Holds an index, not a pointer, because the vector of notes may move its elements as it
        // grows.
        sounding_[{event.channel, event.data1}].push_back(sequence_.notes.size());
        sequence_.notes.push_back({.start = position_,
                                   .pitch = event.data1,
                                   .velocity = event.data2,
                                   .channel = event.channel,
                                   .selected = event.selected,
                                   .muted = event.muted,
                                   .onOrigin = event.origin});
    }

    bool EndNote(const ShortEvent& event)
    {
        auto& started = sounding_[{event.channel, event.data1}];
        if (started.empty())
            return false;
        // Where notes of one pitch and channel overlap, the one that started first ends first.
        MidiNote& note = sequence_.notes[started.front()];
        started.pop_front();
        note.end = position_;
        note.releaseVelocity = event.data2;
        note.endsWithNoteOn = event.message == kNoteOn;
        note.offOrigin = event.origin;
        return true;
    }

    void AddController(const ShortEvent& event)
    {
        sequence_.controllers.push_back({.position = position_,
                                         .message = event.message,
                                         .data1 = event.data1,
                                         .data2 = event.data2,
                                         .channel = event.channel,
                                         .selected = event.selected,
                                         .muted = event.muted,
                                         .origin = event.origin});
    }

    MidiSequence sequence_;
    double position_ = 0;
    int order_ = 0;
    /// The notes still to be ended, by channel and pitch.
    std::map<std::pair<int, int>, std::deque<std::size_t>> sounding_;
};

/// The order of new events at one tick.
enum class Rank { NoteOff, Other, NoteOn, EndOfEmptyNote };

// One event ready for sorting. An order of 0 marks an event that was not read from text, and the
// shape line stays with its controller through the sort.
struct PlacedEvent {
    double tick = 0;
    int order = 0;
    Rank rank = Rank::Other;
    Chunk text;
    std::string shapeLine{};
};

void PlaceNote(const MidiNote& note, std::vector<PlacedEvent>& events)
{
    const double start = std::round(note.start);
    const double end = std::round(note.end);
    events.push_back({start, note.onOrigin.order, Rank::NoteOn,
                      EventLine({note.selected, note.muted, kNoteOn, note.channel, note.pitch,
                                 note.velocity, note.onOrigin})});
    // An empty note, such as one from tick 480 to 480, needs its end after its own start; read the
    // other way round, the end would find no note and the start would sound to the end of the
    // source.
    events.push_back(
        {end, note.offOrigin.order, end > start ? Rank::NoteOff : Rank::EndOfEmptyNote,
         EventLine({note.selected, note.muted, note.endsWithNoteOn ? kNoteOn : kNoteOff,
                    note.channel, note.pitch, note.releaseVelocity, note.offOrigin})});
}

void PlaceController(const MidiController& controller, std::vector<PlacedEvent>& events)
{
    events.push_back(
        {std::round(controller.position), controller.origin.order, Rank::Other,
         EventLine({controller.selected, controller.muted, controller.message, controller.channel,
                    controller.data1, controller.data2, controller.origin})});
    if (controller.shape != 0)
        events.back().shapeLine = fmt::format("ENV {} {}", controller.shape, controller.tension);
}

std::vector<PlacedEvent> EventsInOrder(const MidiSequence& sequence)
{
    std::vector<PlacedEvent> events;
    for (const MidiNote& note : sequence.notes)
        PlaceNote(note, events);
    for (const MidiController& controller : sequence.controllers)
        PlaceController(controller, events);
    for (const MidiOtherEvent& other : sequence.others)
        events.push_back({other.position, other.order, Rank::Other, other.text});
    // At one tick, new events come first, as their order is 0, and rank arranges them among
    // themselves. Events that were read follow in their reading order, where rank decides nothing.
    std::ranges::stable_sort(events, {}, [](const PlacedEvent& e) {
        return std::tuple{e.tick, e.order, e.rank};
    });

    // An event may lie beyond the stated length; the end marker then moves out to it, so that its
    // distance is not negative.
    const double end = std::max(sequence.lengthTicks, events.empty() ? 0 : events.back().tick);
    events.push_back(
        {end, 0, Rank::Other, EventLine({.message = kControlChange, .data1 = kAllNotesOff})});
    return events;
}

} // namespace

MidiSequence ReadMidi(const Lines& lines)
{
    const auto lastEvent = std::find_if(lines.rbegin(), lines.rend(), IsEvent);
    Reader reader;
    // Compares addresses, not contents, since an earlier all-notes-off may have the same text and
    // must stay a controller.
    for (const Chunk& chunk : lines)
        reader.Read(chunk, lastEvent != lines.rend() && &chunk == &*lastEvent);
    return reader.Finish();
}

Lines WriteMidi(const MidiSequence& sequence)
{
    Lines lines = sequence.header;
    double previous = 0;
    for (PlacedEvent& event : EventsInOrder(sequence)) {
        // Ticks 0, 480 and 960 are written as 0, 480 and 480.
        event.text.line = WithToken(event.text.line, 1, NumberText(event.tick - previous));
        previous = event.tick;
        lines.push_back(std::move(event.text));
        // Directly after its controller, where Reader expects it.
        if (!event.shapeLine.empty())
            lines.emplace_back(std::move(event.shapeLine));
    }
    Append(lines, sequence.trailer);
    return lines;
}

} // namespace standin
