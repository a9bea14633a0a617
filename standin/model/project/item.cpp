/*
 * Edits an item in its track: its takes, place in time, selection and fixed lane. Edits report to
 * the owning project what kind of change they made, so that a plain shift in time is told apart
 * from a new order of items.
 */
#include "model/project/item.h"

#include "model/project/lists.h"
#include "model/project/project.h"
#include "model/project/tokens.h"

#include <cmath>

namespace standin {

Project& Item::OwningProject() const
{
    return track->OwningProject();
}

Take* Item::TakeAt(int index) const
{
    Take* take = ObjectAt(takes, index);
    return take && !take->isPlaceholder ? take : nullptr;
}

Take& Item::AddTake()
{
    OwningProject().Changed(Change::Geometry);
    return *takes.emplace_back(std::make_unique<Take>(*this));
}

void Item::RemoveTake(const Take& take)
{
    const int index = take.Index();
    takes.erase(takes.begin() + index);
    // The active take stays the same one where it can: with take 2 active, removing take 0 makes
    // it 1. If the active take was last, the one before it takes over, and an emptied list leaves
    // 0.
    if (activeTake > index || activeTake == CountOf(takes))
        activeTake = std::max(activeTake - 1, 0);
    OwningProject().Changed(Change::Geometry);
}

void Item::MoveTo(double seconds)
{
    auto& items = track->items;
    const auto start = items.begin() + track->IndexOf(*this);
    position = seconds;

    // The other items are already in order, so swapping with neighbours is enough. The strict
    // comparisons stop at an item with an equal position.
    auto place = start;
    for (; place != items.begin() && place[-1]->position > seconds; --place)
        std::iter_swap(place, place - 1);
    for (; place + 1 != items.end() && place[1]->position < seconds; ++place)
        std::iter_swap(place, place + 1);
    OwningProject().Changed(place == start ? Change::Geometry : Change::Structure);
}

void Item::Select(bool on)
{
    if (std::exchange(selected, on) != on)
        OwningProject().Changed(Change::Selection);
}

int Item::FixedLane() const
{
    // Rounding absorbs float error in the division; a height of 0 counts as lane 0.
    return height > 0 ? ToInteger(std::round(top / height)) : 0;
}

void Item::SetFixedLane(int lane)
{
    constexpr int kLastLane = 1023;
    lane = std::clamp(lane, 0, kLastLane);
    if (lane >= track->fixedLaneCount)
        track->SetFixedLaneCount(lane + 1);
    // The lane count must have grown by now, as the height derives from it: lane 2 of 4 gets
    // height 0.25 and top 0.5.
    height = 1.0F / static_cast<float>(track->fixedLaneCount);
    top = static_cast<float>(lane) * height;
    OwningProject().Changed(Change::Geometry);
}

} // namespace standin
