#pragma once

#include "model/project/take.h"

namespace standin {

/// The plain values in an item's chunk. Times are seconds.
struct ItemState {
    Guid guid = NewGuid();
    /// Changed through `Item::MoveTo`, which keeps the track's items in order.
    double position = 0;
    double length = 0;
    double snapOffset = 0;
    bool loopsSource = true;
    bool muted = false;
    /// Changed through `Item::Select`.
    bool selected = false;
    double volume = 1;
    double fadeInLength = 0;
    double fadeOutLength = 0;
    double autoFadeInLength = 0;
    double autoFadeOutLength = 0;
    double fadeInCurvature = 0;
    double fadeOutCurvature = 0;
    int fadeInShape = 1;
    int fadeOutShape = 1;
    int group = 0;
    int color = 0;
    int locked = 0;
    /// Fractions of the track's height, in free positioning and in fixed lanes.
    float top = 0;
    float height = 1;
    int activeTake = 0;
    std::string notes;
    ExtensionKeys extensionKeys;
    Lines lines;
};

struct Item : ItemState {
    static constexpr HandleKind kHandleKind = HandleKind::Item;

    explicit Item(Track& parent) : track(&parent) {}

    [[nodiscard]] MediaItem* Handle() const { return registration.As<MediaItem>(); }
    [[nodiscard]] Project& OwningProject() const;
    [[nodiscard]] double End() const { return position + length; }

    /// Null for a placeholder, or an index that the item does not have.
    [[nodiscard]] Take* TakeAt(int index) const;
    [[nodiscard]] Take* ActiveTake() const { return TakeAt(activeTake); }
    Take& AddTake();
    void RemoveTake(const Take& take);

    void MoveTo(double seconds);
    void Select(bool on = true);

    [[nodiscard]] int FixedLane() const;
    /// Adds lanes to the track when it has too few.
    void SetFixedLane(int lane);

    Track* track;
    std::vector<std::unique_ptr<Take>> takes;
    Registration registration{kHandleKind, this};
};

} // namespace standin
