/*
 * Builds project content in few calls: tracks, folders, items, takes, envelopes, sends, effects
 * and razor areas. The envelope overloads differ in how they find or create the envelope, then
 * share one helper that fills it and rejects a missing one. The two effect overloads likewise
 * share a helper that installs an unknown plug-in before inserting it. The functions return
 * references to objects that the project's own structures hold, so callers can go on adjusting
 * them.
 */
#include "model/project/builders.h"

#include "model/project/effect_catalog.h"
#include "model/project/source.h"

#include <algorithm>
#include <stdexcept>

namespace standin {
namespace {

// Takes a pointer so that the overloads can pass null for an unknown keyword or parameter and
// leave the throwing to this one place. Points may come in any order, as they are sorted before
// the change is announced.
Envelope& Fill(Envelope* envelope, std::vector<EnvelopePoint> points)
{
    if (!envelope)
        throw std::invalid_argument{"There is no such envelope"};
    envelope->listed = envelope->active = envelope->visible = true;
    envelope->points = std::move(points);
    envelope->SortPoints();
    envelope->Changed();
    return *envelope;
}

Effect& AppendEffect(EffectChain& chain, Project& project, const std::string& name,
                     std::vector<EffectParameter> parameters)
{
    // The parameters count only when the effect is installed here; for one that is already in the
    // catalog they are ignored.
    const EffectType* type = FindInstalledEffect(name);
    if (!type) {
        // "Comp" is installed as "VST: Comp" with the file "Comp.dll", while "JS: gate" keeps its
        // name and gets the file "gate".
        const std::size_t colon = name.find(": ");
        const bool hasKind = colon != std::string::npos;
        const std::string bareName = hasKind ? name.substr(colon + 2) : name;
        InstalledEffects().push_back({hasKind ? name : "VST: " + name,
                                      name.starts_with("JS: ") ? bareName : bareName + ".dll",
                                      std::move(parameters)});
        type = &InstalledEffects().back();
    }
    project.Changed(Change::Value);
    return chain.Insert(chain.Count(), Instantiate(*type));
}

} // namespace

Track& AddTrack(Project& project, std::string name)
{
    Track& track = project.InsertTrack(project.TrackCount());
    track.SetName(std::move(name));
    return track;
}

void MakeFolder(Track& folder, Track& last)
{
    // Depths are changes relative to the next track, so they are adjusted rather than set. A track
    // that closes two folders at once ends up at -2.
    ++folder.folderDepth;
    --last.folderDepth;
    folder.project->Changed();
    folder.project->NotifyTrackList();
}

Item& AddEmptyItem(Track& track, double position, double length)
{
    Item& item = track.AddItem();
    item.length = length;
    item.MoveTo(position);
    return item;
}

Item& AddAudioItem(Track& track, double position, double length, const std::string& file)
{
    Item& item = AddEmptyItem(track, position, length);
    AddAudioTake(item, file);
    return item;
}

Take& AddAudioTake(Item& item, const std::string& file)
{
    // Registered before the source is made, so that the format can already be looked up by then.
    PretendAudioFile(file, {.seconds = item.length});
    Take& take = item.AddTake();
    take.source = MakeFileSource(file);
    // Without a separator the search gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    take.name = file.substr(file.find_last_of("/\\") + 1);
    return take;
}

Item& AddMidiItem(Track& track, double position, double length, const std::vector<MidiNote>& notes)
{
    const TempoMap& tempo = track.project->tempo;
    // The difference of two positions in quarter notes, not seconds times one tempo, so tempo
    // changes under the item count. At a steady 120 BPM an item from 1 s to 3 s runs from quarter
    // 2 to 6 and gets 4 quarters.
    MidiSequence midi =
        NewMidiSequence(tempo.TimeToQuarters(position + length) - tempo.TimeToQuarters(position));
    midi.notes = notes;
    midi.Sort();

    Item& item = AddEmptyItem(track, position, length);
    item.AddTake().source =
        MakeSource({.type = "MIDI", .midi = std::move(midi), .bpm = tempo.BpmAt(position)});
    return item;
}

Envelope& AddEnvelope(Track& track, std::string_view keyword, std::vector<EnvelopePoint> points)
{
    // The keyword is checked first, so an unknown one throws in Fill instead of creating an
    // envelope.
    const bool exists = IsTrackEnvelopeKeyword(keyword);
    return Fill(exists ? &EnsureEnvelope(track.envelopes, {.track = &track}, keyword) : nullptr,
                std::move(points));
}

Envelope& AddEnvelope(Send& send, std::string_view keyword, std::vector<EnvelopePoint> points)
{
    return Fill(send.EnvelopeFor(keyword), std::move(points));
}

Envelope& AddEnvelope(Take& take, std::string_view keyword, std::vector<EnvelopePoint> points)
{
    const bool exists = IsTakeEnvelopeKeyword(keyword);
    return Fill(exists ? &EnsureEnvelope(take.envelopes, {.take = &take}, keyword) : nullptr,
                std::move(points));
}

Envelope& AddEnvelope(EffectChain& chain, int effect, int parameter,
                      std::vector<EnvelopePoint> points)
{
    Effect* owner = chain.At(effect);
    // Both the effect index and the parameter must exist before an envelope is ensured; otherwise
    // Fill throws.
    const bool exists = owner && owner->Parameter(parameter);
    return Fill(exists ? &chain.EnsureParameterEnvelope(*owner, parameter) : nullptr,
                std::move(points));
}

void AddAutomationItem(Envelope& envelope, double position, double length)
{
    envelope.automationItems.push_back({.position = position, .length = length});
    envelope.Changed();
}

Send& AddSend(Track& source, Track& destination, double volume)
{
    Send& send = Connect(source, &destination);
    send.volume = volume;
    return send;
}

Send& AddHardwareOutput(Track& track)
{
    // A send without a destination track stands for a hardware output.
    return Connect(track, nullptr);
}

Effect& AddEffect(Track& track, const std::string& name, std::vector<EffectParameter> parameters)
{
    return AppendEffect(track.effects, track.OwningProject(), name, std::move(parameters));
}

Effect& AddEffect(Take& take, const std::string& name, std::vector<EffectParameter> parameters)
{
    return AppendEffect(take.effects, take.OwningProject(), name, std::move(parameters));
}

void AddRazorArea(Track& track, double start, double end)
{
    track.razorAreas.push_back({start, end});
    track.project->Changed(Change::Value);
}

void AddRazorArea(Envelope& envelope, double start, double end)
{
    // Areas are kept on the track even when they belong to an envelope, whose GUID then tells them
    // apart from the track's own. A take's envelope leads to the track through its item; any other
    // must have an owning track, which is dereferenced unchecked.
    Track& track = envelope.owner.take ? *envelope.owner.take->item->track : *envelope.owner.track;
    track.razorAreas.push_back({start, end, GuidText(envelope.guid)});
    track.project->Changed(Change::Value);
}

} // namespace standin
