/*
 * Looks up and edits ini text held in one string, so that an edit touches only the bytes it must.
 * Lookups go from FindSection, which gives a section's body as a view, to FindLine and ParseEntry,
 * which pick out a line and split it. The views point into the text itself, so Set and Remove turn
 * them into offsets for their edits. The struct functions are a separate hexadecimal codec.
 */
#include "base/ini_file.h"

#include "base/files.h"
#include "base/text.h"

#include <fmt/format.h>

#include <charconv>

namespace orvik {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::optional<std::string_view> ParseSectionName(std::string_view line)
{
    line = TrimText(line);
    if (!line.starts_with('['))
        return std::nullopt;
    line.remove_prefix(1);
    // Without a closing bracket, rfind gives npos and the whole rest is the name. Text after the
    // last bracket is dropped: "[a] x" names "a".
    return TrimText(line.substr(0, line.rfind(']')));
}

std::string_view Unquote(std::string_view value)
{
    // A lone quote character is its own front and back; the length test keeps it from counting as
    // a pair.
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() &&
                          (value.front() == '"' || value.front() == '\'');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<IniFile::Entry> ParseEntry(std::string_view line)
{
    line = TrimText(line);
    if (line.starts_with(';') || !Contains(line, "="))
        return std::nullopt;
    const std::string_view key = TakeField(line, '=');
    // Trimming comes before unquoting, so blanks inside the quotes survive: `k = " x "` gives " x
    // ".
    return IniFile::Entry{.key = TrimText(key), .value = Unquote(TrimText(line))};
}

/// The lines below a section's heading, up to and including the last one that is not blank.
std::optional<std::string_view> FindSection(std::string_view text, std::string_view section)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    for (bool found = false; !found;) {
        if (text.empty())
            return std::nullopt;
        const std::optional<std::string_view> name = ParseSectionName(TakeLine(text));
        found = name && EqualsIgnoringCase(*name, section);
    }

    std::size_t length = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view line = TakeLine(rest);
        if (ParseSectionName(line))
            break;
        // Blank lines at the end stay outside the body, so a new entry goes above them: in
        // "k=1\n\n[b]" the body is the first 4 of 8 bytes.
        if (!TrimText(line).empty())
            length = text.size() - rest.size();
    }
    return text.substr(0, length);
}

/// The line of a key, without its line end.
std::optional<std::string_view> FindLine(std::string_view text, std::string_view section,
                                         std::string_view key)
{
    for (std::string_view rest = FindSection(text, section).value_or(""); !rest.empty();) {
        const std::string_view line = TakeLine(rest);
        const std::optional<IniFile::Entry> entry = ParseEntry(line);
        if (entry && EqualsIgnoringCase(entry->key, key))
            return line;
    }
    return std::nullopt;
}

/// Inserts whole lines, in the file's own line ends.
void InsertLines(std::string& text, std::size_t offset, std::string lines)
{
    // The text's last line may lack a line end, and the new lines would run on from it.
    if (offset > 0 && text[offset - 1] != '\n')
        lines.insert(0, "\n");
    // A text without any line feed gets CRLF. The check precedes the insertion, which would
    // otherwise influence it.
    const bool usesCrLf = Contains(text, "\r\n") || !Contains(text, "\n");
    text.insert(offset, usesCrLf ? ReplaceAll(lines, "\n", "\r\n") : lines);
}

} // namespace

IniFile IniFile::Load(std::string_view path)
{
    return IniFile{ReadWholeFile(path).value_or("")};
}

std::optional<std::string_view> IniFile::Get(std::string_view section, std::string_view key) const
{
    const std::optional<std::string_view> line = FindLine(m_text, section, key);
    // The dereference holds because FindLine returns only lines that ParseEntry accepts.
    return line ? std::optional{ParseEntry(*line)->value} : std::nullopt;
}

std::vector<IniFile::Entry> IniFile::Entries(std::string_view section) const
{
    std::vector<Entry> entries;
    for (std::string_view rest = FindSection(m_text, section).value_or(""); !rest.empty();) {
        if (const std::optional<Entry> entry = ParseEntry(TakeLine(rest)))
            entries.push_back(*entry);
    }
    return entries;
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string entry = fmt::format("{}={}", key, value);
    const std::string heading = fmt::format("[{}]", section);
    if ((heading + entry).find_first_of("\r\n") != std::string::npos)
        return false;

    // The first match is replaced up to its line end, which stays. Without a match the entry ends
    // the section's body, and without a section it follows a new heading at the end.
    if (const auto line = FindLine(m_text, section, key))
        m_text.replace(line->data() - m_text.data(), line->size(), entry);
    else if (const auto body = FindSection(m_text, section))
        InsertLines(m_text, body->data() - m_text.data() + body->size(), entry + '\n');
    else
        InsertLines(m_text, m_text.size(), heading + '\n' + entry + '\n');
    return true;
}

void IniFile::Remove(std::string_view section, std::string_view key)
{
    if (const auto line = FindLine(m_text, section, key)) {
        const std::size_t start = line->data() - m_text.data();
        const std::size_t lineEnd = m_text.find('\n', start);
        m_text.erase(start, lineEnd == std::string::npos ? lineEnd : lineEnd + 1 - start);
    }
}

std::optional<std::string> ReadIniValue(std::string_view path, std::string_view section,
                                        std::string_view key)
{
    // The string is copied while the temporary IniFile, which owns the text behind the view, still
    // exists.
    return std::optional<std::string>{IniFile::Load(path).Get(section, key)};
}

bool WriteIniValue(std::string_view path, std::string_view section, std::string_view key,
                   std::string_view value)
{
    const std::optional<std::string> before = ReadWholeFile(path);
    // Text with zero bytes, such as UTF-16, is refused, and so is a regular file whose read
    // failed: taken as empty, it would be replaced by this one entry.
    const bool isUnreadable =
        before ? before->find('\0') != std::string::npos : IsRegularFile(path);
    if (isUnreadable)
        return false;

    IniFile ini{before.value_or("")};
    if (!ini.Set(section, key, value))
        return false;
    return ini.Text() == before || WriteWholeFile(path, ini.Text());
}

std::string EncodeIniStruct(std::span<const std::byte> data)
{
    std::string text;
    unsigned sum = 0;
    for (const std::byte byte : data) {
        text += fmt::format("{:02X}", std::to_integer<unsigned>(byte));
        sum += std::to_integer<unsigned>(byte);
    }
    // The checksum is the low byte of the sum: 01 and FF add up to 0x100, giving "01FF00".
    return text + fmt::format("{:02X}", sum & 0xFF);
}

std::optional<std::vector<std::byte>> DecodeIniStruct(std::string_view text, std::size_t size)
{
    if (text.size() != 2 * (size + 1))
        return std::nullopt;
    std::vector<std::byte> bytes;
    unsigned sum = 0;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        unsigned value = 0;
        const char* end = text.data() + at + 2;
        if (std::from_chars(text.data() + at, end, value, 16).ptr != end)
            return std::nullopt;
        // With `size` bytes collected, this pair is the checksum, which is compared and not added
        // to the sum.
        if (bytes.size() == size)
            return (sum & 0xFF) == value ? std::optional{std::move(bytes)} : std::nullopt;
        bytes.push_back(static_cast<std::byte>(value));
        sum += value;
    }
    return std::nullopt;
}

} // namespace orvik
