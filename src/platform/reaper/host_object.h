#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace reaper {

/// The root of every class whose methods are called across the boundary with the host.
///
/// The host is built with Microsoft's compiler, which gives a virtual destructor one table slot
/// where MinGW gives it two, and which reorders overloaded virtuals. So these classes have
/// neither: `Destroy` takes the destructor's slot, and methods stand in the host's order.
class HostObject {
public:
    static constexpr std::uint32_t kFreeMemory = 1;

    /// Destroys the object, frees it when `flags` has `kFreeMemory`, and returns its address.
    virtual void* Destroy(std::uint32_t flags) = 0;

protected:
    ~HostObject() = default;
};

/// The base of our own implementations of a host interface. `Derived` must be final.
template <typename Derived, typename Interface>
class Implementation : public Interface {
public:
    void* Destroy(std::uint32_t flags) final
    {
        static_assert(std::is_final_v<Derived>);
        auto* self = static_cast<Derived*>(this);
        const auto address = reinterpret_cast<std::uintptr_t>(self);
        if (flags & HostObject::kFreeMemory)
            delete self;
        else
            self->~Derived();
        return reinterpret_cast<void*>(address);
    }

protected:
    ~Implementation() = default;
};

struct HostObjectDeleter {
    void operator()(HostObject* object) const { object->Destroy(HostObject::kFreeMemory); }
};

/// Owns a host object, whichever side made it. `delete` would free it on the wrong heap.
template <typename T>
using Owned = std::unique_ptr<T, HostObjectDeleter>;

} // namespace reaper
