/*
 * Opens, destroys and describes media sources, and passes them between callers and takes.
 * Addresses from a caller go through ResolveSource, which looks them up before they are used.
 * Ownership crosses this interface as raw pointers: an opened source belongs to the caller until
 * it is destroyed or given to a take.
 */
#include "api/project/arguments.h"
#include "model/project/source.h"

namespace standin {
namespace {

Source* ResolveSource(PCM_source* address)
{
    Source* source = FindSource(address);
    // A null address is let through without a report, so callers treat it simply as no source.
    if (address && !source)
        ReportBadHandle(address, "PCM_source*");
    return source;
}

PCM_source* PCM_Source_CreateFromFile(const char* path)
{
    return OpenFileSource(std::string{TextArgument(path)}).release();
}

void PCM_Source_Destroy(PCM_source* address)
{
    // The local owner destroys the source when the function ends; if nothing was resolved it holds
    // null and does nothing.
    const SourcePtr destroyed{ResolveSource(address)};
}

PCM_source* GetMediaItemTake_Source(MediaItem_Take* handle)
{
    const Take* take = Resolve(handle);
    return take ? take->source.get() : nullptr;
}

/// The take owns the new source, and the caller the old one.
bool SetMediaItemTake_Source(MediaItem_Take* handle, PCM_source* address)
{
    Take* take = Resolve(handle);
    Source* source = ResolveSource(address);
    if (!take || !source)
        return false;
    // Releasing before the reset keeps the old source alive for the caller. It also means that
    // handing a take the source it already has does not destroy it.
    static_cast<void>(take->source.release());
    take->source.reset(source);
    take->OwningProject().Changed(Change::Value);
    return true;
}

void GetMediaSourceFileName(PCM_source* address, char* buffer, int size)
{
    const Source* source = ResolveSource(address);
    CopyToBuffer(source ? source->file : "", buffer, size);
}

void GetMediaSourceType(PCM_source* address, char* buffer, int size)
{
    const Source* source = ResolveSource(address);
    CopyToBuffer(source ? source->type : "", buffer, size);
}

double GetMediaSourceLength(PCM_source* address, bool* inQuarters)
{
    Source* source = ResolveSource(address);
    // Written before the null test, so an unresolved source still sets the output to false. True
    // means that the length returned is in beats.
    SetOutput(inQuarters, source && source->midi);
    if (!source)
        return 0;
    return source->midi ? source->GetLengthBeats() : source->GetLength();
}

/// Only the mode that adds the file as a take of the selected items is modelled.
int InsertMedia(const char* path, int mode)
{
    constexpr int kAsTakes = 3;
    if (mode != kAsTakes) {
        ReportUnmodelled("mode " + std::to_string(mode));
        return 0;
    }
    const SourcePtr source = OpenFileSource(std::string{TextArgument(path)});
    Project& project = ActiveProject();
    if (!source || project.SelectedItems().empty())
        return 0;
    for (Item* item : project.SelectedItems()) {
        Take& take = item->AddTake();
        // Each take gets a copy of its own, and the source opened above is destroyed on return.
        take.source = source->Copy();
        // In "a/b/kick.wav" the last separator is at 3, so the name starts at 4 and is "kick.wav".
        // Without a separator the search gives npos, and adding 1 wraps to 0, which keeps the
        // whole text.
        take.name = source->file.substr(source->file.find_last_of("/\\") + 1);
        item->activeTake = take.Index();
    }
    project.undo.AddPoint("Insert media items");
    return 1;
}

const ApiBindings kBindings{
    STANDIN_API(PCM_Source_CreateFromFile), STANDIN_API(PCM_Source_Destroy),
    STANDIN_API(GetMediaItemTake_Source),   STANDIN_API(SetMediaItemTake_Source),
    STANDIN_API(GetMediaSourceFileName),    STANDIN_API(GetMediaSourceType),
    STANDIN_API(GetMediaSourceLength),      STANDIN_API(InsertMedia),
};

} // namespace
} // namespace standin
