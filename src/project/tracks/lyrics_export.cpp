/*
 * Publishes the item notes of the lyrics track as JSON in the host's extension state. The track is
 * looked up by name, its items become entries with start and end in project time, and the
 * formatted text is stored before the refresh flag. Without such a track both keys are deleted.
 */
#include "project/tracks/lyrics_export.h"

#include "base/text.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"

#include <fmt/format.h>

namespace orvik {
namespace {

constexpr const char* kSection = "Orvik_Lyrics";

void AppendJsonText(std::string& json, std::string_view text)
{
    // Line feeds are replaced before the loop, so the branch for control characters never meets
    // one.
    for (const char c : ReplaceAll(text, "\n", "<br>")) {
        switch (c) {
        case '\r': break;
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\t': json += "\\t"; break;
        case '\b': json += "\\b"; break;
        case '\f': json += "\\f"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                json += fmt::format("\\u{:04x}", static_cast<int>(c));
            else
                json += c;
        }
    }
}

MediaTrack* FindLyricsTrack()
{
    for (MediaTrack* track : Tracks()) {
        // The name is lowered first, so "My LYRICS 2" matches.
        if (ToLowerText(GetText(track, "P_NAME")).find("lyrics") != std::string::npos)
            return track;
    }
    return nullptr;
}

} // namespace

std::string FormatLyricsJson(const std::vector<LyricsEntry>& entries)
{
    std::string json = "{ \"entry\": [";
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const LyricsEntry& entry = entries[index];
        // Doubled braces print as single ones. The g format keeps six significant digits, so
        // 1234.5678 is written as 1234.57.
        json += fmt::format("\n{{\n  \"pos_start\": {:g},\n  \"pos_end\": {:g},\n  \"text\": \"",
                            entry.pos_start, entry.pos_end);
        AppendJsonText(json, entry.text);
        json += "\"\n}";
        // JSON allows no comma after the last element; no entries at all give an empty array.
        if (index + 1 < entries.size())
            json += ',';
    }
    return json + "]\n}";
}

void SendLyricsToWeb()
{
    MediaTrack* track = FindLyricsTrack();
    if (!track) {
        reaper::DeleteExtState(kSection, "json", false);
        reaper::DeleteExtState(kSection, "need_refresh", false);
        return;
    }
    // This leaves before either key is touched, so what was published earlier stays.
    if (reaper::CountTrackMediaItems(track) == 0)
        return;

    std::vector<LyricsEntry> entries;
    for (MediaItem* item : ItemsOf(track)) {
        const std::string_view notes = GetText(item, "P_NOTES");
        if (notes.empty())
            continue;
        const double start = GetNumber(item, "D_POSITION");
        entries.push_back({std::string{notes}, start, start + GetNumber(item, "D_LENGTH")});
    }
    reaper::SetExtState(kSection, "json", FormatLyricsJson(entries).c_str(), false);
    // Set last, so that a reader who sees the flag finds the new text in place.
    reaper::SetExtState(kSection, "need_refresh", "true", false);
}

} // namespace orvik
