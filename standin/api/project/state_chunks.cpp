/*
 * Writes tracks, items and envelopes as chunk text and applies such text to them. Reading picks an
 * overload of StateOf, and setting parses the text and picks an overload of Apply, so the same
 * templates serve the three kinds of handle. GetSetObjectState lends its texts through LentTexts
 * until FreeHeapPtr takes them back, while the other getters copy into the caller's buffer.
 */
#include "api/project/arguments.h"
#include "model/host.h"
#include "model/project/text/envelope_text.h"
#include "model/project/text/item_text.h"
#include "model/project/text/reuse.h"
#include "model/project/text/track_text.h"
#include "model/rules.h"

#include <unordered_map>

namespace standin {
namespace {

/// The texts that `GetSetObjectState` has handed out and `FreeHeapPtr` has not taken back.
struct LentTexts {
    char* Lend(std::string text)
    {
        // The string sits on the heap because a short one keeps its characters inside the object
        // itself. Moving the string into the map would then leave the address taken below pointing
        // at the wrong place; moving its owner does not.
        auto owned = std::make_unique<std::string>(std::move(text));
        char* address = owned->data();
        texts.emplace(address, std::move(owned));
        return address;
    }

    std::unordered_map<const void*, std::unique_ptr<std::string>> texts;
};

std::string StateOf(const Track& track)
{
    return ChunkText(WriteTrack(track));
}

std::string StateOf(const Item& item)
{
    return ChunkText(WriteItem(item));
}

std::string StateOf(const Envelope& envelope)
{
    return ChunkText(WriteEnvelope(envelope));
}

bool Apply(Track& track, const Chunk& block)
{
    if (block.Keyword() != "<TRACK")
        return false;
    // Copied before ReadTrack can replace it, so that the title is announced only when the name
    // has really changed.
    const std::string oldName = track.name;
    ReadTrack(track, block);
    if (track.name != oldName)
        track.project->Notify(track, TrackProperty::Title);
    return true;
}

bool Apply(Item& item, const Chunk& block)
{
    if (block.Keyword() != "<ITEM")
        return false;
    ReadItem(item, block);
    item.MoveTo(item.position);
    return true;
}

/// A guess: written on its own, an envelope keeps its identity when the text names none.
bool Apply(Envelope& envelope, const Chunk& block)
{
    // Unlike tracks and items, which accept one keyword each, an envelope accepts any keyword that
    // contains "ENV", for example "<VOLENV".
    if (block.Keyword().find("ENV") == std::string_view::npos)
        return false;
    // Must be worked out before ReadEnvelope, which may overwrite the guid that serves as the
    // fallback here.
    const Guid identity = IdentityIn(block.children, "EGUID").value_or(envelope.guid);
    ReadEnvelope(envelope, block);
    envelope.guid = identity;
    return true;
}

template <class Handle>
bool GetState(Handle* handle, char* buffer, int size, bool /*forUndo*/)
{
    const auto* object = Resolve(handle);
    if (!object || !buffer || size <= 0)
        return false;
    CopyToBuffer(StateOf(*object), buffer, size);
    return true;
}

template <class Handle>
bool SetState(Handle* handle, const char* text, bool /*forUndo*/)
{
    auto* object = Resolve(handle);
    const std::optional<Chunk> block = ParseChunk(TextArgument(text));
    // Apply runs only when the handle resolves and the text parses, and it checks the keyword
    // before it changes the object.
    return object && block && Apply(*object, *block);
}

template <class Handle>
char* GetSetState(void* address, const char* text)
{
    // Static because its address is returned. It is not among the lent texts, so a caller must not
    // pass it to FreeHeapPtr, which would break a rule.
    static char refused[] = "";
    auto* handle = static_cast<Handle*>(address);
    // The result of Find is used without a null test, because GetSetObjectState comes here only
    // after KindOfHandle has named the matching kind.
    if (TextArgument(text).empty())
        return Host::Current().Get<LentTexts>().Lend(StateOf(*Find(handle)));
    return SetState(handle, text, false) ? nullptr : refused;
}

/// Gets when `text` is null or empty. A set returns null when it succeeds.
char* GetSetObjectState(void* handle, const char* text)
{
    const std::optional<HandleKind> kind = KindOfHandle(handle);
    if (kind == HandleKind::Track)
        return GetSetState<MediaTrack>(handle, text);
    if (kind == HandleKind::Item)
        return GetSetState<MediaItem>(handle, text);
    if (kind == HandleKind::Envelope)
        return GetSetState<TrackEnvelope>(handle, text);
    if (handle)
        ReportBadHandle(handle, "track, item or envelope");
    return nullptr;
}

void FreeHeapPtr(void* text)
{
    // Erasing the entry destroys the text. A count of 0 means that the address is not on loan, and
    // a null text is ignored.
    if (text && Host::Current().Get<LentTexts>().texts.erase(text) == 0)
        BreakRule("FreeHeapPtr: given memory that the host did not hand out, or has taken back");
}

/// Gets when the buffer holds an empty text.
bool GetSetEnvelopeState(TrackEnvelope* envelope, char* buffer, int size)
{
    // A null buffer counts as empty too, and GetState then answers false.
    return TextArgument(buffer).empty() ? GetState(envelope, buffer, size, false)
                                        : SetState(envelope, buffer, false);
}

const ApiBindings kBindings{
    STANDIN_API(GetSetObjectState),
    STANDIN_API(FreeHeapPtr),
    STANDIN_API(GetSetEnvelopeState),
    STANDIN_API_AS(GetTrackStateChunk, GetState<MediaTrack>),
    STANDIN_API_AS(SetTrackStateChunk, SetState<MediaTrack>),
    STANDIN_API_AS(GetItemStateChunk, GetState<MediaItem>),
    STANDIN_API_AS(SetItemStateChunk, SetState<MediaItem>),
    STANDIN_API_AS(GetEnvelopeStateChunk, GetState<TrackEnvelope>),
    STANDIN_API_AS(SetEnvelopeStateChunk, SetState<TrackEnvelope>),
};

} // namespace
} // namespace standin
