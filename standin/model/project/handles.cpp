#include "model/project/handles.h"

#include "model/call_meter.h"
#include "model/rules.h"

#include <fmt/format.h>

#include <unordered_map>

namespace standin {
namespace {

struct Entry {
    HandleKind kind;
    void* object;
};

// Serials lie where no program has memory, so one is never mistaken for an address, and an
// extension that reads through a handle crashes at once. They fit a double, in which some functions
// return them.
constexpr std::uintptr_t kFirstSerial = 0x000F'0000'0000'0000;
constexpr std::uintptr_t kSerialStep = 16;

std::uintptr_t g_NextSerial = kFirstSerial;

std::unordered_map<std::uintptr_t, Entry>& LiveObjects()
{
    // Never destroyed, since a project in static storage may outlive it.
    static auto& objects = *new std::unordered_map<std::uintptr_t, Entry>;
    return objects;
}

const Entry* FindEntry(const void* handle)
{
    const auto found = LiveObjects().find(reinterpret_cast<std::uintptr_t>(handle));
    return found != LiveObjects().end() ? &found->second : nullptr;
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

Registration::Registration(HandleKind kind, void* object) : serial_(g_NextSerial)
{
    g_NextSerial += kSerialStep;
    LiveObjects().emplace(serial_, Entry{kind, object});
}

Registration::~Registration()
{
    LiveObjects().erase(serial_);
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
