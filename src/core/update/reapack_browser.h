#pragma once

#include <string_view>

#include <windows.h>

namespace orvik {

/// Opens ReaPack's package browser and operates it to install our package.
void OpenReaPackBrowser();

/// Selects only the first row whose "Package" column contains the text, in any case. Without such
/// a row the selection stays.
void SelectPackageRow(HWND list, std::string_view text);

} // namespace orvik
