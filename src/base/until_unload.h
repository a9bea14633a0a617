#pragma once

#include "base/scope.h"

#include <utility>

namespace orvik {

/// Destroys what every `UntilUnload` holds, the newest first.
void DropInstalledObjects();

namespace detail {

class UnloadListNode : Pinned {
protected:
    using Deleter = void (*)(void* object);

    void Hold(void* object, Deleter deleter);
    void Drop();

    void* m_object = nullptr;

private:
    friend void orvik::DropInstalledObjects();

    Deleter m_deleter = nullptr;
    UnloadListNode* m_older = nullptr;
};

} // namespace detail

/// A global that holds an owner (of a registration, subclass, window, thread or GDI object) until
/// the extension unloads. Interface thread only.
///
/// It has no destructor. A process that ends without the unload call therefore leaves the object
/// alone, and never calls into a host that is half gone.
template <typename T>
class UntilUnload : detail::UnloadListNode {
public:
    /// Destroys the previous object first.
    template <typename... Arguments>
    T& Emplace(Arguments&&... arguments)
    {
        Drop();
        T* object = new T(std::forward<Arguments>(arguments)...);
        Hold(object, [](void* held) { delete static_cast<T*>(held); });
        return *object;
    }

    T& GetOrCreate() { return m_object ? *Get() : Emplace(); }

    /// `Get` is null by the time the object's destructor runs.
    void Reset() { Drop(); }

    T* Get() const { return static_cast<T*>(m_object); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return m_object != nullptr; }
};

} // namespace orvik
