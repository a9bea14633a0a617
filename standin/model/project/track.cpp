/*
 * Changes a track and its list of items, and tells the project about each change. The setters for
 * selection, name, volume and pan share one helper that also notifies of the property. The list
 * owns its items and is ordered by position, so moving an item between tracks has to hand over
 * ownership, link and place in that order.
 */
#include "model/project/track.h"

#include "model/project/lists.h"
#include "model/project/project.h"

namespace standin {
namespace {

// An equal value returns early, so nothing is marked or announced. The field is set first, so that
// whoever is notified finds the new value.
template <class Value>
void SetAndNotify(Track& track, Value& field, Value value, TrackProperty property,
                  Change change = Change::Value)
{
    if (field == value)
        return;
    field = std::move(value);
    track.project->Changed(change);
    track.project->Notify(track, property);
}

} // namespace

Track* Track::Parent() const
{
    return project->ParentOf(*this);
}

int Track::Depth() const
{
    int depth = 0;
    for (const Track* folder = Parent(); folder; folder = folder->Parent())
        ++depth;
    return depth;
}

Item& Track::AddItem()
{
    Item& item = *items.emplace_back(std::make_unique<Item>(*this));
    if (itemPlacement == item_placement::kFixedLanes)
        item.SetFixedLane(0);
    project->Changed();
    return item;
}

std::unique_ptr<Item> Track::RemoveItem(const Item& item)
{
    // The item must be in this track, since its index is used unchecked.
    const auto place = items.begin() + IndexOf(item);
    std::unique_ptr<Item> removed = std::move(*place);
    items.erase(place);
    project->Changed();
    return removed;
}

void Track::AdoptItem(Item& item)
{
    // `item.track` still names the old owner here and may change only after the removal. The item
    // arrives last in the list, and moving it to its own position puts it in order.
    items.push_back(item.track->RemoveItem(item));
    item.track = this;
    item.MoveTo(item.position);
    project->Changed();
}

int Track::IndexOf(const Item& item) const
{
    return IndexIn(items, item);
}

std::vector<Envelope*> Track::PresentEnvelopes() const
{
    std::vector<Envelope*> present;
    CollectPresent(envelopes, present);
    if (IsMaster())
        present.push_back(&project->tempo.Curve());
    for (const Send* send : sends)
        CollectPresent(send->envelopes, present);
    for (const auto& output : hardwareOutputs)
        CollectPresent(output->envelopes, present);
    effects.CollectPresentEnvelopes(present);
    return present;
}

void Track::SetFixedLaneCount(int count)
{
    // Going from 4 lanes to 2 leaves lanes 0 and 1 alone and puts the items of 2 and 3 into lane
    // 1.
    fixedLaneCount = std::max(count, 1);
    for (const auto& item : items)
        item->SetFixedLane(std::min(item->FixedLane(), fixedLaneCount - 1));
    project->Changed(Change::Geometry);
}

void Track::Select(bool on)
{
    SetAndNotify(*this, selected, on ? 1 : 0, TrackProperty::Selected, Change::Selection);
}

void Track::SetName(std::string text)
{
    SetAndNotify(*this, name, std::move(text), TrackProperty::Title);
}

void Track::SetVolume(double amplitude)
{
    SetAndNotify(*this, volume, amplitude, TrackProperty::Volume);
}

void Track::SetPan(double position)
{
    SetAndNotify(*this, pan, position, TrackProperty::Pan);
}

} // namespace standin
