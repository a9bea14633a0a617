/*
 * Deletes takes of the selected items together with the media they play. It first gathers one
 * record per distinct medium, then asks the user, which yields a set of confirmed media. Only then
 * does it walk the selected items again and match their takes against that set by value. For each
 * item the takes leave the chunk first, the files move next, and an item with no take left is
 * deleted last.
 */
#include "project/items/media_deletion.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/chunks/take_patcher.h"
#include "core/host/peak_files.h"
#include "core/message_box.h"
#include "platform/reaper/audio_interfaces.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "platform/win32/shell_files.h"

#include <fmt/format.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvik {
namespace {

constexpr std::size_t kLongestQuestion = 4095;

/// What a take plays. The user is asked about each once, however many takes use it.
struct Media {
    enum class Kind { File, NestedProject, InProjectMidi, Empty };

    Kind kind = Kind::Empty;

    /// For MIDI, which has no file, the name of the take.
    std::string file;

    // Needed for `std::set`. The kind is compared as well as the text, so a MIDI take named like a
    // file stays apart from that file. Media of kind `Empty` are all equal and share one question.
    friend auto operator<=>(const Media&, const Media&) = default;
};

/// Where a medium is first used. It holds no handle, as those may go stale while a box is open.
struct TakeDeletionRecord {
    Media media;
    std::string takeName;
    int trackNumber = 0;
    int itemNumber = 0;
    int takeNumber = 0;
};

// The source's file name decides the kind: null means empty, blank means MIDI kept in the project,
// and an `rpp` extension in any case means a nested project.
Media MediaOf(MediaItem_Take* take)
{
    PCM_source* source = take ? reaper::GetMediaItemTake_Source(take) : nullptr;
    const char* file = source ? source->GetFileName() : nullptr;
    if (!file)
        return {};
    if (*file == '\0')
        return {Media::Kind::InProjectMidi, std::string{GetText(take, "P_NAME")}};
    const bool isProject = EqualsIgnoringCase(GetFileExtension(file), "rpp");
    return {isProject ? Media::Kind::NestedProject : Media::Kind::File, file};
}

// The indices ascend, which `RemoveTakes` relies on.
std::vector<int> TakeIndices(MediaItem* item, TakeScope scope)
{
    std::vector<int> indices;
    for (int index = 0; index < reaper::GetMediaItemNumTakes(item); ++index) {
        if (scope == TakeScope::AllTakes || index == GetInt(item, "I_CURTAKE"))
            indices.push_back(index);
    }
    return indices;
}

std::vector<TakeDeletionRecord> CollectRecords(TakeScope scope)
{
    std::vector<TakeDeletionRecord> records;
    std::set<Media> seen;
    for (MediaItem* item : SelectedItems()) {
        for (const int index : TakeIndices(item, scope)) {
            MediaItem_Take* take = reaper::GetMediaItemTake(item, index);
            const Media media = MediaOf(take);
            // The first take that uses a medium supplies the names and numbers shown in the
            // question; later ones add no record.
            if (!seen.insert(media).second)
                continue;
            records.push_back({
                .media = media,
                .takeName = std::string{take ? GetText(take, "P_NAME") : ""},
                .trackNumber = reaper::CSurf_TrackToID(reaper::GetMediaItem_Track(item), false),
                .itemNumber = GetInt(item, "IP_ITEMNUMBER") + 1,
                .takeNumber = index + 1,
            });
        }
    }
    return records;
}

std::string QuestionAbout(const TakeDeletionRecord& record)
{
    const auto item = fmt::format("Track {} | Item {}", record.trackNumber, record.itemNumber);
    const auto take = fmt::format("{} | Take {}", item, record.takeNumber);
    switch (record.media.kind) {
    case Media::Kind::File:
        return fmt::format("Delete take '{}' and file '{}'?\n{}", record.takeName,
                           record.media.file, take);
    case Media::Kind::NestedProject:
        return fmt::format("Delete take '{}'?\nFile '{}' will NOT be deleted (nested project)\n{}",
                           record.takeName, record.media.file, take);
    case Media::Kind::InProjectMidi:
        return fmt::format("Delete take '{}' (in-project MIDI)?\n{}", record.takeName, take);
    case Media::Kind::Empty: break;
    }
    return fmt::format("Delete empty take {}?\n{}", record.takeNumber, item);
}

int Ask(std::string_view question, std::string_view title, UINT buttons)
{
    return ShowMessage(TruncateText(question, kLongestQuestion), title, buttons);
}

/// The media that may go, or nothing when the user cancels.
std::optional<std::set<Media>> ConfirmEach(const std::vector<TakeDeletionRecord>& records)
{
    std::set<Media> confirmed;
    for (const TakeDeletionRecord& record : records) {
        const int answer =
            Ask(QuestionAbout(record), "Delete items and files (no undo!)", MB_YESNOCANCEL);
        // No leaves this medium out and goes on to the next. Any answer but Yes or No drops the
        // earlier confirmations too.
        if (answer == IDYES)
            confirmed.insert(record.media);
        else if (answer != IDNO)
            return std::nullopt;
    }
    return confirmed;
}

// Every medium is confirmed, but only plain files are counted and listed. Without such files no
// question appears and the takes are removed straight away.
std::optional<std::set<Media>> ConfirmAll(const std::vector<TakeDeletionRecord>& records)
{
    std::set<Media> confirmed;
    std::string list;
    int fileCount = 0;
    for (const TakeDeletionRecord& record : records) {
        confirmed.insert(record.media);
        if (record.media.kind == Media::Kind::File) {
            list += fmt::format("\u2022 {}\n", record.media.file);
            ++fileCount;
        }
    }

    const std::string question = fmt::format(
        "Delete {} file(s)?\n\n{}\nFiles will be moved to Recycle Bin.", fileCount, list);
    if (fileCount > 0 && Ask(question, "Delete takes and files (no undo!)", MB_OKCANCEL) != IDOK)
        return std::nullopt;
    return confirmed;
}

/// All of them or none. `indices` ascend.
bool RemoveTakes(MediaItem* item, const std::vector<int>& indices)
{
    if (indices.empty())
        return true;

    // Were the chunk to count differently, one take would go and another would lose its file.
    TakeParserPatcher patcher{item, {.autoCommit = false}};
    if (patcher.CountTakesInChunk() != reaper::GetMediaItemNumTakes(item))
        return false;
    // Removing a take shifts the ones after it down. For indices 1 and 3, taking 3 first leaves 1
    // valid; the other way round, the take wanted at 3 would already be at 2.
    for (const int index : indices | std::views::reverse)
        patcher.RemoveTake(index);
    // With automatic commit off, the item changes only here.
    return patcher.Commit();
}

/// Having nothing to move is no failure.
bool RecycleMedia(const Media& media)
{
    // Nested projects, MIDI, empty sources and files already gone all leave here. The last case
    // also covers a file that an earlier item shared and that has been moved by now.
    if (media.kind != Media::Kind::File || !PathExists(media.file) || !IsRegularFile(media.file))
        return true;

    // The host keeps its media open, and opens them again whenever an item's chunk is set.
    RunCommand(HostCommand::SetAllMediaOffline);
    if (MoveFileToRecycleBin(media.file) != 0)
        return false;
    DeletePeakFile(media.file, Disposal::RecycleBin);
    return true;
}

bool DeleteFromItem(MediaItem* item, TakeScope scope, const std::set<Media>& confirmed)
{
    // The media are copied along with the indices, because once the takes are removed the indices
    // no longer lead to them.
    std::vector<int> takes;
    std::vector<Media> theirMedia;
    for (const int index : TakeIndices(item, scope)) {
        Media media = MediaOf(reaper::GetMediaItemTake(item, index));
        if (confirmed.contains(media)) {
            takes.push_back(index);
            theirMedia.push_back(std::move(media));
        }
    }

    // The last take is not cut out: it goes with its item.
    const bool wholeItem = std::ssize(takes) == reaper::GetMediaItemNumTakes(item);
    if (wholeItem && !takes.empty())
        takes.pop_back();
    // Must come before any file is moved, so that an item that could not be changed keeps its
    // files.
    if (!RemoveTakes(item, takes))
        return false;

    bool succeeded = true;
    // `&=` does not short-circuit, so the remaining files are still tried after one fails. A whole
    // item is deleted below even then.
    for (const Media& media : theirMedia)
        succeeded &= RecycleMedia(media);
    if (wholeItem)
        reaper::DeleteTrackMediaItem(reaper::GetMediaItem_Track(item), item);
    return succeeded;
}

} // namespace

bool DeleteTakesAndMedia(TakeScope scope, Confirmation confirmation)
{
    const std::vector<TakeDeletionRecord> records = CollectRecords(scope);
    const auto confirmed =
        confirmation == Confirmation::EachFile ? ConfirmEach(records) : ConfirmAll(records);
    if (!confirmed)
        return true;

    // Set up after the cancel check, so a cancelled run leaves the media's state alone. From here
    // on the media come back online however the function is left.
    const ScopeExit backOnline{[] { RunCommand(HostCommand::SetAllMediaOnline); }};
    bool succeeded = true;
    // A copy of the selection is walked, since `DeleteFromItem` can delete the item at hand.
    for (MediaItem* item : ToVector(SelectedItems()))
        succeeded &= DeleteFromItem(item, scope, *confirmed);
    return succeeded;
}

void DeleteItemsAndMediaAction()
{
    if (!DeleteTakesAndMedia(TakeScope::AllTakes, Confirmation::AllAtOnce)) {
        ShowMessage("Failed to delete one or more files.\n"
                    "Check permissions or if files are in use.",
                    "Delete items and files");
    }
}

} // namespace orvik
