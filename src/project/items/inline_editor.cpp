/*
 * Finds out whether a take's editor is open inside its item by asking the take's source, and uses
 * that test to pick the MIDI take being edited inline.
 */
#include "project/items/inline_editor.h"

#include "platform/reaper/audio_interfaces.h"
#include "platform/reaper/functions.h"

namespace orvik {
namespace {

/// The query of `PCM_source::Extended` that a source with an open inline editor answers above 0.
constexpr int kInlineEditorQuery = 0x100;

} // namespace

bool TakeHasInlineEditor(MediaItem_Take* take)
{
    MediaItem* item = take ? reaper::GetMediaItemTake_Item(take) : nullptr;
    // A take that is not the active one is turned away before its source is asked.
    if (!item || reaper::GetActiveTake(item) != take)
        return false;
    PCM_source* source = reaper::GetMediaItemTake_Source(take);
    return source && source->Extended(kInlineEditorQuery, nullptr, nullptr, nullptr) > 0;
}

MediaItem_Take* SelectedInlineMidiTake()
{
    // Only the first selected item is tried; when it does not qualify, later ones are not
    // searched.
    MediaItem* item = reaper::GetSelectedMediaItem(nullptr, 0);
    MediaItem_Take* take = item ? reaper::GetActiveTake(item) : nullptr;
    return take && reaper::TakeIsMIDI(take) && TakeHasInlineEditor(take) ? take : nullptr;
}

} // namespace orvik
