/*
 * Removes the items that were added since the last recording started, judged by the identities
 * that OnRecordingStarted stored, and recycles their files. Each item is handled by selection and
 * host commands, with the project's media offline meanwhile, and a file goes only after a search
 * of the remaining takes.
 */
#include "project/tracks/recorded_items.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/reaper/audio_interfaces.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "platform/win32/shell_files.h"
#include "project/tracks/record_options.h"

#include <string>
#include <vector>

namespace orvik {
namespace {

constexpr int kDeleteActiveTake = 40129;
constexpr const char* kPeakSuffixes[] = {".reapeaks", ".reapindex"};

// Gives empty text for a null take or a source without a file name, which RecycleIfUnused then
// passes over.
std::string FileOf(MediaItem_Take* take)
{
    PCM_source* source = take ? reaper::GetMediaItemTake_Source(take) : nullptr;
    const char* file = source ? source->GetFileName() : nullptr;
    return std::string{TextOrEmpty(file)};
}

bool IsPlayedByAnyTake(const std::string& file)
{
    for (MediaItem* item : Items()) {
        for (MediaItem_Take* take : TakesOf(item)) {
            if (FileOf(take) == file)
                return true;
        }
    }
    return false;
}

/// A project used as a source, a folder or a file that survives in another take stays.
void RecycleIfUnused(const std::string& file)
{
    if (file.empty() || !PathExists(file) || !IsRegularFile(file) ||
        EqualsIgnoringCase(GetFileExtension(file), "rpp") || IsPlayedByAnyTake(file))
        return;
    // Peak files carry the whole media name plus a suffix, as in "take.wav.reapeaks".
    MoveFileToRecycleBin(file);
    for (const char* suffix : kPeakSuffixes)
        MoveFileToRecycleBin(file + suffix);
}

} // namespace

void DeleteRecordedItemWithMedia(MediaItem* item)
{
    // The delete command takes no item and works on the selection, so this item must be the only
    // one selected.
    reaper::SelectAllMediaItems(nullptr, false);
    reaper::SetMediaItemSelected(item, true);
    // The host keeps its media open.
    RunCommand(HostCommand::SetAllMediaOffline);
    // Read now, because the take is gone after the next command.
    const std::string file = FileOf(reaper::GetActiveTake(item));
    reaper::Main_OnCommand(kDeleteActiveTake, 0);
    // Has to follow the deletion: before it, the item's own take would still count as playing the
    // file.
    RecycleIfUnused(file);
    RunCommand(HostCommand::SetAllMediaOnline);
}

void DeleteLastRecordedItem()
{
    const std::optional<std::set<reaper::Guid>>& before = g_ItemsAtRecordStart.Get(nullptr);
    if (!before || reaper::CountMediaItems(nullptr) < 1)
        return;

    // Collected first, so that the deletions do not change the items while they are being walked.
    std::vector<MediaItem*> recorded;
    for (MediaItem* item : Items()) {
        const std::optional<reaper::Guid> guid = GetGuid(item);
        if (guid && !before->contains(*guid))
            recorded.push_back(item);
    }
    for (MediaItem* item : recorded)
        DeleteRecordedItemWithMedia(item);
}

} // namespace orvik
