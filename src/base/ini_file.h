#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

/// One of the host's ini files.
///
/// They hold UTF-8, which Windows' profile calls garble, the wide ones too. The rules are those of
/// Windows all the same: names match in any case, the first match counts, and a value loses the
/// blanks and the pair of quotes around it. An edit leaves every other line as it was.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string text) : m_text{std::move(text)} {}

    /// A file that cannot be read counts as empty.
    static IniFile Load(std::string_view path);

    struct Entry {
        std::string_view key;
        std::string_view value;
    };

    /// The views last until the next edit.
    std::optional<std::string_view> Get(std::string_view section, std::string_view key) const;
    std::vector<Entry> Entries(std::string_view section) const;

    /// False, changing nothing, when one of the texts holds a line break.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    void Remove(std::string_view section, std::string_view key);

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

std::optional<std::string> ReadIniValue(std::string_view path, std::string_view section,
                                        std::string_view key);

/// Creates a missing file. One that is there but cannot be read as UTF-8 lines is left alone.
bool WriteIniValue(std::string_view path, std::string_view section, std::string_view key,
                   std::string_view value);

/// Binary data as Windows stores it in an ini file: hexadecimal bytes and their checksum.
std::string EncodeIniStruct(std::span<const std::byte> data);

/// Nothing unless the text holds exactly `size` bytes and a checksum that matches them.
std::optional<std::vector<std::byte>> DecodeIniStruct(std::string_view text, std::size_t size);

} // namespace orvik
