#include "base/ini_file.h"
#include "fuzz/fuzz_check.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fuzzer/FuzzedDataProvider.h>

// An ini file of any text, read and edited. A value that is set must read back, and an edit must
// leave every other entry as it read before.

namespace {

using namespace orvik;

/// Names and values that the file's rules keep as they are.
std::string PlainWord(FuzzedDataProvider& data)
{
    std::string word = data.ConsumeRandomLengthString(8);
    std::erase_if(
        word, [](char c) { return !(std::isalnum(static_cast<unsigned char>(c)) || c == '_'); });
    return word.empty() ? "k" : word;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data{bytes, size};
    const std::string section = PlainWord(data);
    const std::string key = PlainWord(data);
    const std::string value = PlainWord(data);
    const bool remove = data.ConsumeBool();
    const std::string text = data.ConsumeRemainingBytesAsString();
    IniFile file{text};

    (void)file.Get(section, key);
    const auto sameName = [](std::string_view a, std::string_view b) {
        return std::ranges::equal(a, b, [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) ==
                   std::tolower(static_cast<unsigned char>(y));
        });
    };
    std::vector<std::pair<std::string, std::optional<std::string>>> before;
    int occurrences = 0;
    for (const IniFile::Entry& entry : file.Entries(section)) {
        before.emplace_back(entry.key, file.Get(section, entry.key));
        occurrences += sameName(entry.key, key);
    }

    if (remove) {
        file.Remove(section, key);
        // As in Windows, a removal takes the first of the key's lines only.
        if (occurrences <= 1 && file.Get(section, key))
            FailCheck("a removed key is gone", {section, key, text, file.Text()});
    } else {
        if (!file.Set(section, key, value) || file.Get(section, key) != value)
            FailCheck("a value that is set reads back", {section, key, value, text, file.Text()});
    }
    for (const auto& [otherKey, otherValue] : before) {
        if (!sameName(otherKey, key) && file.Get(section, otherKey) != otherValue)
            FailCheck("an edit leaves other keys alone",
                      {section, key, otherKey, text, file.Text()});
    }
    return 0;
}
