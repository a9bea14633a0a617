#pragma once

#include <filesystem>
#include <string>

namespace standin {

/// The folder in which the host keeps its settings, themes and scripts. What is in it survives a
/// restart.
class ResourceFolder {
public:
    /// Creates the sub-folders and the main ini file of a fresh installation, where they are
    /// missing.
    explicit ResourceFolder(std::filesystem::path root);

    [[nodiscard]] const std::filesystem::path& Path() const { return root_; }
    [[nodiscard]] std::filesystem::path IniPath() const { return root_ / "REAPER.ini"; }

    /// The same two in UTF-8, at addresses that last as long as the host.
    [[nodiscard]] const std::string& PathText() const { return rootText_; }
    [[nodiscard]] const std::string& IniPathText() const { return iniText_; }

private:
    std::filesystem::path root_;
    std::string rootText_;
    std::string iniText_;
};

} // namespace standin
