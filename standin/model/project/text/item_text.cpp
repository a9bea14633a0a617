/*
 * Converts an item with its takes to an "<ITEM" block and back. Reading resets the item's state,
 * splits the block into the item's own lines and one part per take, and matches the parts to the
 * existing takes by GUID before filling them. Writing emits the item's lines, notes and extension
 * keys ahead of the takes. Takes are set apart only by "TAKE" lines, and the first has none, so
 * the keyword tables decide whom a line belongs to.
 */
#include "model/project/text/item_text.h"

#include "model/project/lists.h"
#include "model/project/project.h"
#include "model/project/text/line_format.h"
#include "model/project/text/reuse.h"
#include "model/project/text/take_text.h"

namespace standin {
namespace {

// IsItemKeyword uses this table too: a keyword listed here goes to the item even after a take has
// begun, so it must not be one that takes use.
const BlockFormat<Item> kItemFormat{
    {"POSITION 0", {{1, &Item::position}}},
    {"SNAPOFFS 0", {{1, &Item::snapOffset}}},
    {"LENGTH 0", {{1, &Item::length}}},
    {"LOOP 1", {{1, &Item::loopsSource}}},
    {"ALLTAKES 0"},
    {"COLOR 0 B", {{1, &Item::color}}, Written::UnlessDefault},
    {"FADEIN 1 0 0 1 0 0 0",
     {{1, &Item::fadeInShape},
      {2, &Item::fadeInLength},
      {3, &Item::autoFadeInLength},
      {6, &Item::fadeInCurvature}}},
    {"FADEOUT 1 0 0 1 0 0 0",
     {{1, &Item::fadeOutShape},
      {2, &Item::fadeOutLength},
      {3, &Item::autoFadeOutLength},
      {6, &Item::fadeOutCurvature}}},
    {"MUTE 0 0", {{1, &Item::muted}}},
    {"LOCK 0", {{1, &Item::locked}}, Written::UnlessDefault},
    {"SEL 0", {{1, &Item::selected}}},
    {"YPOS 0 1", {{1, &Item::top}, {2, &Item::height}}, Written::UnlessDefault},
    {"GROUP 0", {{1, &Item::group}}, Written::UnlessDefault},
    {"IGUID {}", {{1, &Item::guid}}},
    {"IID 1"},
};

/// The lines of one take in an item chunk.
struct TakePart {
    bool isActive = false;
    bool isPlaceholder = false;
    std::optional<Guid> identity{};
    // These point into the item's block, which must outlive the part.
    std::vector<const Chunk*> lines{};
};

TakePart PartFromTakeLine(std::string_view line)
{
    // "TAKE NULL SEL" sets both: an empty lane that is the active one.
    return {.isActive = line.find(" SEL") != std::string_view::npos,
            .isPlaceholder = line.find(" NULL") != std::string_view::npos};
}

/// The first take has no "TAKE" line: it begins with the first line that only a take can have.
bool BeginsFirstTake(std::string_view keyword)
{
    constexpr std::string_view kKeywords[] = {"NAME",     "VOLPAN",   "TAKEVOLPAN", "SOFFS",
                                              "PLAYRATE", "CHANMODE", "GUID",       "<SOURCE"};
    return std::ranges::find(kKeywords, keyword) != std::end(kKeywords);
}

bool IsItemKeyword(std::string_view keyword)
{
    return std::ranges::find(kItemFormat, keyword, &LineFormat<Item>::Keyword) != kItemFormat.end();
}

std::string ReadNotes(const Chunk& block)
{
    std::string notes;
    for (const Chunk& child : block.children) {
        if (&child != &block.children.front())
            notes += "\r\n";
        // The lines "|a" and "|b" give "a\r\nb". Only one bar is removed, so "||x" gives "|x".
        notes += child.line.substr(child.line.starts_with('|') ? 1 : 0);
    }
    return notes;
}

Chunk WriteNotes(std::string_view notes)
{
    Chunk block{"<NOTES"};
    for (std::string_view line : Split(notes, '\n')) {
        // Both kinds of line end are accepted: "a\nb" and "a\r\nb" write the same block, which
        // reads back with "\r\n".
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        block.children.emplace_back('|' + std::string{line});
    }
    return block;
}

/// Keeps the item's own lines in it, and returns those of its takes.
std::vector<TakePart> SplitItemChunk(Item& item, const Chunk& block)
{
    std::vector<TakePart> parts;
    for (const Chunk& child : block.children) {
        const std::string_view keyword = child.Keyword();
        if (parts.empty() && BeginsFirstTake(keyword))
            parts.emplace_back();

        if (keyword == "TAKE") {
            // A guess: a first take that is an empty lane has no line at all.
            if (parts.empty())
                parts.push_back({.isPlaceholder = true});
            parts.push_back(PartFromTakeLine(child.line));
        } else if (keyword == "<EXTI") {
            item.extensionKeys = ReadExtensionKeys(child);
        } else if (parts.empty() || keyword == "<NOTES" || IsItemKeyword(keyword)) {
            // A line with an unknown keyword belongs to the item before the first take, and to the
            // latest take after that.
            item.lines.push_back(child);
        } else {
            parts.back().lines.push_back(&child);
            if (keyword == "GUID")
                parts.back().identity = ParseGuid(Tokens{child.line}.Text(1));
        }
    }
    return parts;
}

void UpdateNotes(Lines& lines, const std::string& notes)
{
    Chunk* block = FindLine(lines, "<NOTES");
    // Unchanged notes leave the block just as it was read, even where WriteNotes would have laid
    // it out differently.
    if (notes == (block ? ReadNotes(*block) : ""))
        return;
    RemoveLines(lines, "<NOTES");
    if (!notes.empty())
        lines.push_back(WriteNotes(notes));
}

} // namespace

Chunk WriteItem(const Item& item)
{
    Chunk block{"<ITEM", WriteLines(item, kItemFormat, item.lines)};
    Lines& lines = block.children;
    UpdateNotes(lines, item.notes);
    AppendExtensionKeys(lines, "<EXTI", item.extensionKeys);

    for (int i = 0; i < CountOf(item.takes); ++i) {
        const Take* take = item.TakeAt(i);
        // With three takes, the second empty and the third active, this writes "TAKE NULL" and
        // "TAKE SEL". No line says that the first take is active, and an empty first take leaves
        // no line at all.
        if (i > 0)
            lines.emplace_back(std::string{"TAKE"} + (take ? "" : " NULL") +
                               (i == item.activeTake ? " SEL" : ""));
        if (take)
            AppendTake(lines, *take, i == 0);
    }
    return block;
}

void ReadItem(Item& item, const Chunk& block)
{
    static_cast<ItemState&>(item) = {};
    // This appends to `item.lines`, so it has to follow the reset.
    const std::vector<TakePart> parts = SplitItemChunk(item, block);
    ReadLines(item, kItemFormat, item.lines);
    if (const Chunk* notes = FindLine(item.lines, "<NOTES"))
        item.notes = ReadNotes(*notes);

    std::vector<std::optional<Guid>> identities;
    identities.reserve(parts.size());
    for (const TakePart& part : parts)
        identities.push_back(part.identity);
    // A part without a GUID, as an empty lane may be, gets the next take that no part names. Takes
    // left over are destroyed by the assignment.
    item.takes = Reuse(item.takes, identities);

    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!item.takes[i])
            item.takes[i] = std::make_unique<Take>(item);
        ReadTake(*item.takes[i], parts[i].lines);
        // The mark stood on the "TAKE" line, which is not among the lines handed to ReadTake.
        item.takes[i]->isPlaceholder = parts[i].isPlaceholder;
        if (parts[i].isActive)
            item.activeTake = static_cast<int>(i);
    }
    item.OwningProject().Changed();
}

} // namespace standin
