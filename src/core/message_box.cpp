/*
 * Converts both strings to wide text, which lives until the box has closed, and shows them with
 * `MessageBoxW`.
 */
#include "core/message_box.h"

#include "core/plugin_record.h"
#include "platform/win32/wide_text.h"

namespace orvik {

int ShowMessage(std::string_view text, std::string_view title, UINT style)
{
    return MessageBoxW(g_MainWindow, ToWide(text).c_str(), ToWide(title).c_str(), style);
}

} // namespace orvik
