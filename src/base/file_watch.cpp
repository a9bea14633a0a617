#include "base/file_watch.h"

#include "base/paths.h"

#include <chrono>

namespace orvik {
namespace {

/// Write times are coarse: a second write this soon after the first may leave the stamp as it is.
constexpr std::chrono::seconds kStampResolution{2};

bool IsFresh(const FileStamp& stamp)
{
    const auto now = std::filesystem::file_time_type::clock::now();
    return stamp.written > now - kStampResolution && stamp.written < now + kStampResolution;
}

} // namespace

FileWatch::FileWatch(std::string_view path)
    : m_path{PathFromUtf8(path).value_or(std::filesystem::path{})}
{}

bool FileWatch::MayHaveChanged()
{
    const std::optional<FileStamp> stamp = GetFileStampAt(m_path);
    if (m_isStampTrusted && stamp == m_stamp)
        return false;
    m_stamp = stamp;
    m_isStampTrusted = !stamp || !IsFresh(*stamp);
    return true;
}

} // namespace orvik
