#pragma once

#include "base/files.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace orvik {

/// Tells when what was read from a file may be out of date, without opening it or allocating.
class FileWatch {
public:
    explicit FileWatch(std::string_view path);

    /// True on the first call, and whenever the file may have been written, made or deleted since
    /// the previous one. Read the file after the call, not before.
    bool MayHaveChanged();

private:
    std::filesystem::path m_path;
    std::optional<FileStamp> m_stamp;
    bool m_isStampTrusted = false;
};

} // namespace orvik
