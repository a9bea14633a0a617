#include "live_import/midi_events.h"

#include "base/numbers.h"
#include "base/text.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace orvik::live {
namespace {

constexpr int kChannel = 0;
constexpr int kLastDataValue = 127;

/// Live's numbers for what a clip envelope drives. Controller n is `kBankSelect` + n.
enum ControllerTarget : int { kPitchBend = 0, kChannelPressure = 1, kBankSelect = 2 };

struct MidiMessage {
    int status = 0;
    int data1 = 0;
    int data2 = 0;
};

double RoundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

double ToTicks(double beats)
{
    return RoundHalfUp(beats * kTicksPerBeat);
}

double TickInTake(double beat, const MidiWindow& window)
{
    return ToTicks(beat) - ToTicks(window.startBeat);
}

int ToDataValue(double value)
{
    return std::clamp(TruncToInt(RoundHalfUp(value)), 0, kLastDataValue);
}

void ImportNote(MediaItem_Take* take, pugi::xml_node note, int pitch, const MidiWindow& window)
{
    const double beat = ReadBeats(note, "Time");
    const double start = TickInTake(beat, window);
    const double windowEnd = ToTicks(window.beats);
    if (start < 0.0 || start >= windowEnd)
        return;
    const double end =
        std::clamp(TickInTake(beat + ReadBeats(note, "Duration"), window), start + 1.0, windowEnd);

    // A velocity of 0 would make it a note-off.
    const int velocity = std::max(ToDataValue(ReadNumber(note, "Velocity")), 1);
    const bool isMuted = !note.attribute("IsEnabled").as_bool(true);
    const bool sortLater = true;
    reaper::MIDI_InsertNote(take, /*selected=*/false, isMuted, start, end, kChannel, pitch,
                            velocity, &sortLater);
}

/// The list's elements are named "ControllerTargets.0", "ControllerTargets.1" and so on.
std::optional<int> FindControllerTarget(pugi::xml_node envelope, pugi::xml_node controllers)
{
    const std::string_view id = FindDescendantAttribute(envelope, "PointeeId");
    if (id.empty())
        return std::nullopt;
    const pugi::xml_node controller = controllers.find_child(
        [id](pugi::xml_node candidate) { return GetAttributeString(candidate, "Id") == id; });

    std::string_view afterDot = controller.name();
    TakeField(afterDot, '.');
    const std::optional<double> number = ParseNumber(afterDot);
    return number ? std::optional{TruncToInt(*number)} : std::nullopt;
}

std::optional<MidiMessage> MakeMessage(int target, double value)
{
    constexpr int kControlChangeStatus = 0xB0;
    constexpr int kChannelPressureStatus = 0xD0;
    constexpr int kPitchBendStatus = 0xE0;
    constexpr int kBendCenter = 8192;

    if (target == kPitchBend) {
        const int bend = std::clamp(TruncToInt(value + kBendCenter), 0, 2 * kBendCenter - 1);
        return MidiMessage{kPitchBendStatus, bend & kLastDataValue, bend >> 7};
    }
    if (target == kChannelPressure)
        return MidiMessage{kChannelPressureStatus, ToDataValue(value)};
    if (target > kBankSelect && target <= kBankSelect + kLastDataValue)
        return MidiMessage{kControlChangeStatus, target - kBankSelect, ToDataValue(value)};
    return std::nullopt;
}

struct ControllerEvent {
    double tick = 0.0;
    MidiMessage message;
    std::optional<double> tension;
};

/// Adds the events in the order of their ticks, and leaves the sorting to the caller. The host does
/// not say which index a new event got, so each is selected to be found again; in order, it lies
/// at or after the one before it, unless the host puts equal ticks another way.
void InsertControllers(MediaItem_Take* take, std::vector<ControllerEvent> events)
{
    constexpr int kLinearShape = 1;
    constexpr int kBezierShape = 5;
    constexpr int kFromFirstEvent = -1;
    const bool noSort = true;
    const bool selected = false;

    std::ranges::stable_sort(events, {}, &ControllerEvent::tick);
    int previous = kFromFirstEvent;
    for (const auto& [tick, message, tension] : events) {
        reaper::MIDI_InsertCC(take, /*selected=*/true, /*muted=*/false, tick, message.status,
                              kChannel, message.data1, message.data2);
        int index = reaper::MIDI_EnumSelCC(take, std::max(previous - 1, kFromFirstEvent));
        if (index < 0)
            index = reaper::MIDI_EnumSelCC(take, kFromFirstEvent);
        if (index < 0)
            continue;
        reaper::MIDI_SetCCShape(take, index, tension ? kBezierShape : kLinearShape,
                                tension.value_or(0.0), &noSort);
        reaper::MIDI_SetCC(take, index, &selected, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, &noSort);
        previous = index;
    }
}

/// Moves an event that would share the tick of the one before it a tick on, so that a step keeps
/// its order.
class TickSpreader {
public:
    double Place(double tick)
    {
        m_placed = tick >= m_asked && tick <= m_placed ? m_placed + 1.0 : tick;
        m_asked = tick;
        return m_placed;
    }

    /// The events of another envelope need only stay off the last tick taken.
    void BeginEnvelope() { m_asked = m_placed; }

private:
    double m_asked = -1.0;
    double m_placed = -1.0;
};

} // namespace

void ImportMidiNotes(MediaItem_Take* take, pugi::xml_node keyTracks, const MidiWindow& window)
{
    for (const pugi::xml_node keyTrack : keyTracks.children("KeyTrack")) {
        const std::optional<int> pitch = ReadIndex(keyTrack.child("MidiKey"));
        if (!pitch || *pitch < 0 || *pitch > kLastDataValue)
            continue;
        for (const pugi::xml_node note : keyTrack.child("Notes").children("MidiNoteEvent"))
            ImportNote(take, note, *pitch, window);
    }
}

void ImportClipEnvelopes(ImportState& state, MediaItem_Take* take, pugi::xml_node envelopes,
                         pugi::xml_node controllers, const MidiWindow& window)
{
    TickSpreader spreader;
    std::vector<ControllerEvent> events;
    for (const pugi::xml_node envelope : envelopes.children("ClipEnvelope")) {
        const std::optional<int> target = FindControllerTarget(envelope, controllers);
        if (!target)
            continue;
        spreader.BeginEnvelope();
        const pugi::xml_node list = ChildAt(envelope, "Automation", "Events");
        for (const pugi::xml_node event : list.children("FloatEvent")) {
            const double tick = spreader.Place(TickInTake(ReadEventBeat(event), window));
            if (tick < 0.0 || tick > ToTicks(window.beats))
                continue;
            if (const std::optional<MidiMessage> message = MakeMessage(*target, ReadNumber(event)))
                events.push_back({tick, *message, ReadEventTension(event)});
            else if (*target == kBankSelect)
                state.Log("\nWARN: MIDI Bank Sel MSB (Live <CtrlTgt.2) env found, NOT IMPORTED.");
        }
    }
    InsertControllers(take, std::move(events));
}

} // namespace orvik::live
