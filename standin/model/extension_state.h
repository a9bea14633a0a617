#pragma once

#include "model/ini_file.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace standin {

/// The texts that extensions and scripts store with the host, for this run or for good.
class ExtensionState {
public:
    explicit ExtensionState(const std::filesystem::path& resourceFolder);

    /// Null when there is no such value. Good until the next change.
    [[nodiscard]] const std::string* Find(std::string_view section, std::string_view key) const;

    /// Empty when there is no such value.
    [[nodiscard]] std::string Get(std::string_view section, std::string_view key) const;

    void Set(std::string_view section, std::string_view key, std::string_view value,
             bool persist = true);
    void Delete(std::string_view section, std::string_view key, bool persist = true);

private:
    std::filesystem::path file_;
    IniFile stored_;
    IniFile current_;
};

} // namespace standin
