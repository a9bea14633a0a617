#pragma once

#include "platform/reaper/types.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace standin {

struct Envelope;
struct Item;
class Project;
struct Take;
struct Track;

enum class HandleKind { Project, Track, Item, Take, Envelope };

/// The host's name for a kind of handle, as `ValidatePtr` takes it: "MediaTrack*".
[[nodiscard]] std::string_view HandleTypeName(HandleKind kind);

/// Keeps an object findable by its handle while it lives. A handle is a serial number, not an
/// address, and is never given out twice, so a stale one cannot pass for a newer object's.
/// Interface thread only.
class Registration {
public:
    Registration(HandleKind kind, void* object);
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    template <class Handle>
    [[nodiscard]] Handle* As() const
    {
        return reinterpret_cast<Handle*>(serial_);
    }

private:
    std::uintptr_t serial_;
};

/// The kind of the live object behind any address.
[[nodiscard]] std::optional<HandleKind> KindOfHandle(const void* handle);

/// The object behind a handle; null when the handle is null, stale or of another type.
[[nodiscard]] Project* Find(ReaProject* handle);
[[nodiscard]] Track* Find(MediaTrack* handle);
[[nodiscard]] Item* Find(MediaItem* handle);
[[nodiscard]] Take* Find(MediaItem_Take* handle);
[[nodiscard]] Envelope* Find(TrackEnvelope* handle);

/// Records that the running host function was given `handle` in place of a live `expected`.
void ReportBadHandle(const void* handle, std::string_view expected);

/// `Find` for a handle that the extension passed: one that is neither null nor good breaks a rule.
template <class Handle>
[[nodiscard]] auto* Resolve(Handle* handle)
{
    auto* object = Find(handle);
    if (handle && !object)
        ReportBadHandle(handle,
                        HandleTypeName(std::remove_pointer_t<decltype(object)>::kHandleKind));
    return object;
}

/// The handle of an object that may be absent.
template <class Object>
[[nodiscard]] auto HandleOf(const Object* object)
{
    return object ? object->Handle() : nullptr;
}

} // namespace standin
