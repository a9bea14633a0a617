#include "model/project/handles.h"

#include "model/call_meter.h"
#include "model/rules.h"

#include <fmt/format.h>

#include <deque>

namespace standin {
namespace {

struct Entry {
    HandleKind kind;
    void* object; // Null once the object is gone.
};

// Serials lie where no program has memory, so one is never mistaken for an address, and an
// extension that reads through a handle crashes at once. They fit a double, in which some functions
// return them.
constexpr std::uintptr_t kFirstSerial = 0x000F'0000'0000'0000;
constexpr std::uintptr_t kSerialStep = 16;

/// The objects by serial, from the oldest that lives on. Serials are given out in order, so a
/// handle finds its entry by arithmetic, and the objects that a walk over the project visits lie
/// side by side: finding one costs the same in a project of any size, as reading through a pointer
/// does in the host.
class LiveObjects {
public:
    std::uintptr_t Add(HandleKind kind, void* object)
    {
        entries_.push_back({kind, object});
        return SerialAt(entries_.size() - 1);
    }

    void Remove(std::uintptr_t serial)
    {
        if (Entry* entry = EntryOf(serial))
            entry->object = nullptr;
        while (!entries_.empty() && !entries_.front().object) {
            entries_.pop_front();
            oldest_ += kSerialStep;
        }
    }

    [[nodiscard]] const Entry* Find(const void* handle)
    {
        const Entry* entry = EntryOf(reinterpret_cast<std::uintptr_t>(handle));
        return entry && entry->object ? entry : nullptr;
    }

private:
    [[nodiscard]] std::uintptr_t SerialAt(std::size_t index) const
    {
        return oldest_ + index * kSerialStep;
    }

    [[nodiscard]] Entry* EntryOf(std::uintptr_t serial)
    {
        if (serial < oldest_ || (serial - oldest_) % kSerialStep != 0)
            return nullptr;
        const std::uintptr_t index = (serial - oldest_) / kSerialStep;
        return index < entries_.size() ? &entries_[index] : nullptr;
    }

    std::uintptr_t oldest_ = kFirstSerial;
    std::deque<Entry> entries_;
};

LiveObjects& Objects()
{
    // Never destroyed, since a project in static storage may outlive it.
    static auto& objects = *new LiveObjects;
    return objects;
}

const Entry* FindEntry(const void* handle)
{
    return Objects().Find(handle);
}

template <class Object>
Object* FindAs(const void* handle, HandleKind kind)
{
    const Entry* entry = FindEntry(handle);
    return entry && entry->kind == kind ? static_cast<Object*>(entry->object) : nullptr;
}

} // namespace

std::string_view HandleTypeName(HandleKind kind)
{
    switch (kind) {
    case HandleKind::Project: return "ReaProject*";
    case HandleKind::Track: return "MediaTrack*";
    case HandleKind::Item: return "MediaItem*";
    case HandleKind::Take: return "MediaItem_Take*";
    case HandleKind::Envelope: return "TrackEnvelope*";
    }
    return {};
}

Registration::Registration(HandleKind kind, void* object) : serial_(Objects().Add(kind, object)) {}

Registration::~Registration()
{
    Objects().Remove(serial_);
}

std::optional<HandleKind> KindOfHandle(const void* handle)
{
    const Entry* entry = FindEntry(handle);
    return entry ? std::optional{entry->kind} : std::nullopt;
}

Project* Find(ReaProject* handle)
{
    return FindAs<Project>(handle, HandleKind::Project);
}

Track* Find(MediaTrack* handle)
{
    return FindAs<Track>(handle, HandleKind::Track);
}

Item* Find(MediaItem* handle)
{
    return FindAs<Item>(handle, HandleKind::Item);
}

Take* Find(MediaItem_Take* handle)
{
    return FindAs<Take>(handle, HandleKind::Take);
}

Envelope* Find(TrackEnvelope* handle)
{
    return FindAs<Envelope>(handle, HandleKind::Envelope);
}

void ReportBadHandle(const void* handle, std::string_view expected)
{
    const char* function = HostCall::CurrentName();
    if (const auto kind = KindOfHandle(handle))
        BreakRule(fmt::format("{}: given a {} in place of a {}", function, HandleTypeName(*kind),
                              expected));
    else
        BreakRule(fmt::format("{}: given a stale {}", function, expected));
}

} // namespace standin
