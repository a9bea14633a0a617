#pragma once

#include <string_view>

// File operations that only Windows can do, by UTF-8 path.

namespace orvik {

/// Moves or renames a file in one step, replacing a target that is there.
bool MoveFileReplacing(std::string_view from, std::string_view to);

/// The shell's result: 0 on success. Asks nothing and shows no error. Wildcards are refused.
int MoveFileToRecycleBin(std::string_view path);

enum class Disposal { Permanent, RecycleBin };

/// False when there was no such file.
bool DeleteFileOrRecycle(std::string_view path, Disposal disposal);

} // namespace orvik
