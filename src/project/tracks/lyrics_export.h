#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lyrics of the active project, published for an outside page: the notes of the items on the
// first track whose name holds "lyrics", as JSON under "Orvik_Lyrics" / "json" in the host's
// extension state, which is not saved. "need_refresh" then reads "true".

namespace orvik {

struct LyricsEntry {
    std::string text;
    double pos_start = 0.0;
    double pos_end = 0.0;
};

/// Line feeds become "<br>", carriage returns go, and the text is escaped for JSON.
std::string FormatLyricsJson(const std::vector<LyricsEntry>& entries);

void SendLyricsToWeb();

} // namespace orvik
