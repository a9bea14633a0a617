#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

/// A folder that Windows also reaches as a drive of its own ("E:") or as a server's share
/// ("\\\\server\\share"), as a set on a memory stick or on a file server is, until this goes.
/// Every program on the machine sees it, by Windows' own calls.
///
/// Wine reads a drive from a link named "e:" in its prefix's "dosdevices" folder, and a share from
/// a link "unc/server/share" there. Only a program of the Unix side can make such a link, so one is
/// run. A drive is the first free letter from Y: down; a share's server is named for this process,
/// so that tests that run at once, in any checkout that shares the prefix, never meet.
class MappedFolder {
public:
    /// Nothing where no drive letter is free, or the program runs on Windows itself.
    [[nodiscard]] static std::optional<MappedFolder> AsDrive(const std::filesystem::path& folder);
    [[nodiscard]] static std::optional<MappedFolder> AsShare(const std::filesystem::path& folder,
                                                             std::string_view share);

    MappedFolder(MappedFolder&& other) noexcept;
    MappedFolder& operator=(MappedFolder&&) = delete;
    ~MappedFolder();

    /// "E:" or "\\\\server\\share", without a separator at the end.
    [[nodiscard]] const std::string& Root() const { return root_; }

private:
    MappedFolder(std::string root, std::string link, std::string serverFolder);

    std::string root_;
    /// The link in the prefix, as the Unix side names it; empty once moved from.
    std::string link_;
    /// The share's server in the prefix, removed after the link; empty for a drive.
    std::string serverFolder_;
};

} // namespace standin
