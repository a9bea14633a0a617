#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// The contents of one of the host's ini files. Sections and keys are compared without case.
class IniFile {
public:
    IniFile() = default;

    /// A file that is missing counts as empty.
    explicit IniFile(const std::filesystem::path& path);

    /// Null when the key is not there. Good until the next change.
    [[nodiscard]] const std::string* Find(std::string_view section, std::string_view key) const;

    void Set(std::string_view section, std::string_view key, std::string_view value);
    void Remove(std::string_view section, std::string_view key);
    bool Save(const std::filesystem::path& path) const;

private:
    struct Entry {
        std::string section;
        std::string key;
        std::string value;

        [[nodiscard]] bool Is(std::string_view otherSection, std::string_view otherKey) const;
    };

    /// The entries of one section are adjacent.
    std::vector<Entry> entries_;
};

} // namespace standin
