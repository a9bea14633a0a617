/*
 * Holds an INI file as a flat list of entries, each with its section's name. The constructor feeds
 * parsed lines to `Set`, which keeps a section's entries side by side, and `Save` relies on that
 * to write one heading per section. Lines that are neither a heading nor a key with a value are
 * dropped, so saving does not bring them back.
 */
#include "model/ini_file.h"

#include "model/files.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace standin {
namespace {

bool SameName(std::string_view a, std::string_view b)
{
    // Takes `unsigned char` because `tolower` is undefined for the negative values that a plain
    // char can have.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace

bool IniFile::Entry::Is(std::string_view otherSection, std::string_view otherKey) const
{
    return SameName(key, otherKey) && SameName(section, otherSection);
}

IniFile::IniFile(const std::filesystem::path& path)
{
    std::istringstream lines{ReadWholeFile(path).value_or("")};
    std::string section;
    for (std::string line; std::getline(lines, line);) {
        // The file is read as binary, so the carriage return of a Windows line end is still there.
        if (line.ends_with('\r'))
            line.pop_back();
        // "[a]" yields the section "a". Other lines split at the first equals sign, so "k=b=c" has
        // the key "k" and the value "b=c".
        if (line.starts_with('[') && line.ends_with(']'))
            section = line.substr(1, line.size() - 2);
        else if (const auto equals = line.find('='); equals != std::string::npos)
            Set(section, line.substr(0, equals), line.substr(equals + 1));
    }
}

const std::string* IniFile::Find(std::string_view section, std::string_view key) const
{
    const auto found =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.Is(section, key); });
    return found == entries_.end() ? nullptr : &found->value;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    // Ends up just behind the last entry of the section, or at the end of the list for a new one.
    auto place = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->Is(section, key)) {
            // A match keeps its place and its first spelling of the key; only the value changes.
            // In a file with duplicates the last value therefore wins.
            entry->value = value;
            return;
        }
        if (SameName(entry->section, section))
            place = entry + 1;
    }
    entries_.insert(place, {std::string{section}, std::string{key}, std::string{value}});
}

void IniFile::Remove(std::string_view section, std::string_view key)
{
    std::erase_if(entries_, [&](const Entry& entry) { return entry.Is(section, key); });
}

bool IniFile::Save(const std::filesystem::path& path) const
{
    std::string text;
    const std::string* section = nullptr;
    for (const Entry& entry : entries_) {
        // Writes a heading when the section differs from the previous entry's. Entries without a
        // section get "[]", which the constructor reads back as an empty name.
        if (!section || !SameName(*section, entry.section))
            text += "[" + entry.section + "]\r\n";
        section = &entry.section;
        text += entry.key + "=" + entry.value + "\r\n";
    }
    return WriteWholeFile(path, text);
}

} // namespace standin
