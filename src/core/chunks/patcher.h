#pragma once

#include "base/scope.h"
#include "core/chunks/chunk_pass.h"
#include "core/chunks/line_query.h"
#include "core/chunks/object_state.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

struct PatcherOptions {
    /// Write pending changes when the patcher is destroyed. A refusal then goes unnoticed.
    bool autoCommit = true;
    StateDetail detail = StateDetail::Full;
    ProcessFlags process;
};

/// Holds one chunk for the length of an edit: fetches it on first use, reads and patches it as
/// often as needed, and writes it back once. Each operation is one walk, and an edit returns the
/// number of lines that it changed.
class ChunkParserPatcher : Pinned {
public:
    explicit ChunkParserPatcher(ChunkObject object, PatcherOptions options = {});

    /// Patches a copy of `text`, which must outlive the patcher and receives what is committed.
    explicit ChunkParserPatcher(std::string& text, PatcherOptions options = {});

    virtual ~ChunkParserPatcher();

    /// With the changes made so far. Empty when the host gives none.
    virtual const std::string& GetChunk();

    /// False when nothing has changed (unless forced), and when `SetObjectChunk` refuses, which
    /// leaves the changes pending. After a success the chunk is fetched anew.
    virtual bool Commit(bool force = false);

    /// Nothing when no line matches; an empty text when the line has no such token.
    std::optional<std::string> GetToken(const LineQuery& query, int tokenIndex);

    /// The line or the block. A block that is never closed is not found.
    std::optional<ChunkSpan> FindSubChunk(const LineQuery& query);
    std::optional<std::string> GetSubChunk(const LineQuery& query);
    std::optional<std::size_t> GetSubChunkEnd(const LineQuery& query);

    /// Of every occurrence.
    int CountLines(const LineQuery& query);
    int CountInputFx();

    /// Whether the token has this value on all the other lines.
    bool CheckTokenOthers(const LineQuery& query, int tokenIndex, std::string_view value);

    int SetToken(const LineQuery& query, int tokenIndex, std::string_view value);
    int ToggleToken(const LineQuery& query, int tokenIndex);

    /// These edit the other lines, and give the occurrence itself `valueExcept` if there is one.
    int SetTokenOthers(const LineQuery& query, int tokenIndex, std::string_view value,
                       std::optional<std::string_view> valueExcept = {});
    int ToggleTokenOthers(const LineQuery& query, int tokenIndex,
                          std::optional<std::string_view> valueExcept = {});

    /// A token with a sign or an exponent is left alone.
    int AddToToken(const LineQuery& query, int tokenIndex, double addend);
    int MultiplyToken(const LineQuery& query, int tokenIndex, double factor);

    /// Replaces the line or the block. `lines` brings its own newlines; empty, it deletes.
    int ReplaceSubChunk(const LineQuery& query, std::string_view lines);

    /// Replaces a span found since the last edit. False when it lies outside the chunk.
    bool ReplaceSpan(ChunkSpan span, std::string_view lines);

    /// The walk behind all the others: calls `visit(ChunkPass&)` on every line and skipped run,
    /// then takes over its edits.
    template <typename Visitor>
    int ParsePatchCore(Visitor&& visit)
    {
        ChunkPass pass{GetChunk(), m_options.process};
        while (!pass.IsStopped() && pass.Next())
            visit(pass);
        return Adopt(std::move(pass));
    }

protected:
    /// Walks that raise the notifications below. They differ in which lines reach
    /// `NotifyChunkLine`: those that the filter admits, the occurrence, or the others.
    int Notify(const LineQuery& filter = {.occurrence = kEveryOccurrence});
    int NotifyOccurrence(const LineQuery& query);
    int NotifyOthers(const LineQuery& query);

    virtual void NotifyParseStart() {}
    virtual void NotifyParseEnd() {}
    virtual void NotifyStartElement(ChunkPass&) {}
    virtual void NotifyEndElement(ChunkPass&) {}
    virtual void NotifySkippedSubChunk(ChunkPass&) {}
    virtual void NotifyChunkLine(ChunkPass&, int /*occurrence*/) {}

    /// For a subclass that presents the chunk differently: changes made here are not pending.
    std::string& HeldChunk() { return m_chunk; }
    bool HasChangesToWrite(bool force) const { return (m_changed || force) && !m_chunk.empty(); }

    /// Writes `chunk` in place of the held one.
    bool WriteObjectState(std::string chunk);

    /// A subclass that overrides `Commit` calls this from its destructor. It acts only once.
    void AutoCommit() noexcept;

private:
    using LineAction = std::function<void(ChunkPass&)>;

    int VisitOccurrence(const LineQuery& query, const LineAction& action);
    int VisitMatches(const LineQuery& query, const LineAction& onOccurrence,
                     const LineAction& onOther);
    int RaiseNotifications(const LineAction& onLine);
    int Adopt(ChunkPass&& pass);

    std::optional<ChunkObject> m_object;
    std::string* m_attachedText = nullptr;
    PatcherOptions m_options;
    std::string m_chunk;
    bool m_changed = false;
    int m_exceptionsAtStart = std::uncaught_exceptions();
};

} // namespace orvik
