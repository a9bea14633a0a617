#pragma once

#include <string_view>

// Two looks of selected items, kept as image files of the current theme: the host reads
// "item_bg_sel.png", and the other look waits beside it under a name of its own. Interface thread
// only.

namespace orvik {

/// Start-up: gives selected items the theme's plain item image. The theme's own selected image is
/// kept first, under the name that the selected look is restored from.
void CopyItemBackgroundToSelected();

/// True gives selected items their selected look, false the plain one. Each call must have the
/// other value than the one before. Reloads the theme.
void SwitchItemBackgroundImages(bool showSelected);

/// True when the target exists or could be copied from the backup beside it.
bool RestoreFileFromBackup(std::string_view target, std::string_view backupName);

/// The destination is replaced only once the whole copy is written.
bool CopyFileContents(std::string_view source, std::string_view destination);

} // namespace orvik
