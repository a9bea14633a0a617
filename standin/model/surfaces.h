#pragma once

#include "model/registrations.h"
#include "model/slots.h"

namespace standin {

enum class SurfaceSlot {
    Run = 5,
    TrackListChange = 6,
    Volume = 7,
    Pan = 8,
    Mute = 9,
    Selected = 10,
    Solo = 11,
    RecordArm = 12,
    PlayState = 13,
    RepeatState = 14,
    TrackTitle = 15,
    AutomationMode = 17,
    TrackSelection = 19,
    Extended = 21,
};

/// The registered control surfaces, which hear of changes to the active project.
class Surfaces {
public:
    explicit Surfaces(const Registrations& registrations) : registrations_{registrations} {}

    /// Calls a slot without a result on each surface. The arguments must have exactly its types.
    template <class... Args>
    void Notify(SurfaceSlot slot, Args... args) const
    {
        Call<void>(slot, args...);
    }

    void NotifyExtended(int call, void* first, void* second, void* third) const
    {
        Call<int>(SurfaceSlot::Extended, call, first, second, third);
    }

private:
    template <class Result, class... Args>
    void Call(SurfaceSlot slot, Args... args) const
    {
        registrations_.ForEach<void*>("csurf_inst", [&](void* surface) {
            CallSlot<Result>(surface, static_cast<int>(slot), args...);
        });
    }

    const Registrations& registrations_;
};

} // namespace standin
