/*
 * Implements the routes from a track to another track or to a hardware output. The owning pointer
 * of a send lies in its destination's receives, or in the source's hardware outputs when there is
 * no destination, while the source's sends list holds plain pointers sorted by destination index.
 * Connect and Disconnect keep these lists in step and report a geometry change.
 */
#include "model/project/send.h"

#include "model/project/lists.h"
#include "model/project/project.h"

namespace standin {
namespace {

int DestinationIndex(const Send* send)
{
    return send->destination->index;
}

} // namespace

Project& Send::OwningProject() const
{
    return source->OwningProject();
}

int Send::SurfaceIndex() const
{
    if (!destination)
        return IndexIn(source->hardwareOutputs, *this);
    return CountOf(source->hardwareOutputs) + IndexIn(source->sends, *this);
}

// The leading '<' gives way to a prefix for the kind of route, so "<VOLENV" becomes "<AUXVOLENV"
// on a track send and "<HWVOLENV" on a hardware output.
Envelope* Send::EnvelopeFor(std::string_view keyword)
{
    if (!keyword.starts_with('<'))
        return nullptr;
    const std::string own = (destination ? "<AUX" : "<HW") + std::string{keyword.substr(1)};
    return IsSendEnvelopeKeyword(own)
               ? &EnsureEnvelope(envelopes, {.track = source, .send = this}, own)
               : nullptr;
}

void Send::SetVolume(double amplitude)
{
    // The new value is stored before the comparison, and writing an equal value ends here without
    // telling anyone.
    if (std::exchange(volume, amplitude) == amplitude)
        return;
    source->project->Changed(Change::Value);
    source->project->Notify(*this, SendProperty::Volume);
}

void Send::SetPan(double position)
{
    if (std::exchange(pan, position) == position)
        return;
    source->project->Changed(Change::Value);
    source->project->Notify(*this, SendProperty::Pan);
}

Send& Connect(Track& source, Track* destination)
{
    auto& owners = destination ? destination->receives : source.hardwareOutputs;
    Send& send = *owners.emplace_back(std::make_unique<Send>(source, destination));
    if (destination)
        InsertSorted(source.sends, &send, DestinationIndex);
    source.project->Changed(Change::Geometry);
    return send;
}

void Disconnect(Send& send)
{
    Track& source = *send.source;
    auto& owners = send.destination ? send.destination->receives : source.hardwareOutputs;
    // The plain pointer must go first, because the erase from the owners below destroys the send.
    // A hardware output was never in this list.
    std::erase(source.sends, &send);
    owners.erase(owners.begin() + IndexIn(owners, send));
    source.project->Changed(Change::Geometry);
}

void DisconnectAll(Track& track)
{
    while (!track.sends.empty())
        Disconnect(*track.sends.back());
    while (!track.receives.empty())
        Disconnect(*track.receives.back());
}

void SortSends(Track& source)
{
    // A stable sort keeps several sends to one destination in their present order.
    std::ranges::stable_sort(source.sends, {}, DestinationIndex);
}

} // namespace standin
