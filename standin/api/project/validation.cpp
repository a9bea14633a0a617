/*
 * Answers whether an address is a live object of the type named. Projects, sources and windows are
 * looked up on their own, while tracks, items, takes and envelopes must also belong to the right
 * project.
 */
#include "api/project/arguments.h"
#include "model/host.h"
#include "model/project/source.h"

namespace standin {
namespace {

// Each instance has the same signature whatever its handle type, which lets them stand together in
// kLookups.
template <class Handle>
const Project* ProjectHolding(void* address)
{
    const auto* object = Find(static_cast<Handle*>(address));
    return object ? &object->OwningProject() : nullptr;
}

/// Takes any address. An object of another project than the one named is not valid.
bool ValidatePtr2(ReaProject* projectHandle, void* address, const char* typeArgument)
{
    const std::string_view type = TextArgument(typeArgument);
    // This check and the next two return before projectHandle is looked at, so it has no influence
    // on them.
    if (type == HandleTypeName(HandleKind::Project))
        return Find(static_cast<ReaProject*>(address)) != nullptr;
    if (type == "PCM_source*")
        return FindSource(address) != nullptr;
    if (type == "HWND" || type == "HWND*")
        return Host::Current().GetDisplay().IsLiveWindow(address);

    constexpr std::pair<HandleKind, const Project* (*)(void*)> kLookups[] = {
        {HandleKind::Track, ProjectHolding<MediaTrack>},
        {HandleKind::Item, ProjectHolding<MediaItem>},
        {HandleKind::Take, ProjectHolding<MediaItem_Take>},
        {HandleKind::Envelope, ProjectHolding<TrackEnvelope>},
    };
    // A handle that is given but not found leaves this null; it does not fall back to the active
    // project.
    const Project* project = projectHandle ? Find(projectHandle) : &ActiveProject();
    for (const auto& [kind, projectHolding] : kLookups) {
        // Without the first test, an unknown project and an unknown address would both be null,
        // compare equal and pass as valid.
        if (type == HandleTypeName(kind))
            return project && projectHolding(address) == project;
    }
    ReportUnmodelled(type);
    return false;
}

bool ValidatePtr(void* address, const char* type)
{
    return ValidatePtr2(nullptr, address, type);
}

const ApiBindings kBindings{
    STANDIN_API(ValidatePtr2),
    STANDIN_API(ValidatePtr),
};

} // namespace
} // namespace standin
