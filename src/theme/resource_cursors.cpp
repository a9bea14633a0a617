/*
 * Fills the shared set of arrange cursors from a table that pairs each file name with a fallback
 * id and the member to set. Each row goes through `LoadCursorFromResourceFolder`, which prefers
 * the user's file.
 */
#include "theme/resource_cursors.h"

#include "base/files.h"
#include "platform/reaper/functions.h"
#include "platform/win32/input.h"
#include "platform/win32/wide_text.h"

#include <fmt/format.h>

namespace orvik {
namespace {

ArrangeCursors g_ArrangeCursors;

struct CursorFile {
    const char* name;
    int hostCursorId;
    // A pointer to member, so that one loop can fill the struct; a new cursor needs a member and a
    // row.
    HCURSOR ArrangeCursors::*slot;
};

constexpr CursorFile kCursorFiles[] = {
    {"arrange_marquee", 488, &ArrangeCursors::marquee},
    {"arrange_leftresize", 417, &ArrangeCursors::leftResize},
    {"arrange_rightresize", 418, &ArrangeCursors::rightResize},
    {"arrange_handscroll", 429, &ArrangeCursors::handScroll},
};

} // namespace

HCURSOR LoadCursorFromResourceFolder(std::string_view name, int fallbackId)
{
    const char* resources = reaper::GetResourcePath();
    const std::string path = fmt::format("{}\\Cursors\\{}.cur", resources ? resources : "", name);
    // A missing resource path, a missing file and a file that fails to load all end at the
    // fallback id.
    if (resources && IsRegularFile(path)) {
        if (HCURSOR cursor = LoadCursorFromFileW(ToWide(path).c_str()))
            return cursor;
    }
    return LoadCursorById(fallbackId);
}

void LoadArrangeCursors()
{
    for (const CursorFile& file : kCursorFiles)
        g_ArrangeCursors.*file.slot = LoadCursorFromResourceFolder(file.name, file.hostCursorId);
}

const ArrangeCursors& GetArrangeCursors()
{
    return g_ArrangeCursors;
}

} // namespace orvik
