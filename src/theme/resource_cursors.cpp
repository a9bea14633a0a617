#include "theme/resource_cursors.h"

#include "base/files.h"
#include "platform/reaper/functions.h"
#include "platform/win32/input.h"
#include "platform/win32/wide_text.h"

#include <fmt/format.h>

namespace orvik {

HCURSOR LoadCursorFromResourceFolder(std::string_view name, int fallbackId)
{
    const char* resources = reaper::GetResourcePath();
    const std::string path = fmt::format("{}\\Cursors\\{}.cur", resources ? resources : "", name);
    if (resources && IsRegularFile(path)) {
        if (HCURSOR cursor = LoadCursorFromFileW(ToWide(path).c_str()))
            return cursor;
    }
    return LoadCursorById(fallbackId);
}

} // namespace orvik
