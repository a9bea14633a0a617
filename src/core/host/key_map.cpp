#include "core/host/key_map.h"

#include "base/files.h"
#include "base/line_tokenizer.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/host/host_ini.h"

#include <fmt/format.h>

namespace orvik {
namespace {

enum ShortcutField { kModifierFlags = 1, kKeyCode = 2, kCommand = 3, kShortcutSection = 4 };
enum ScriptField { kTag = 0, kScriptSection = 2, kScriptId = 3, kDescription = 4, kScriptPath = 5 };

std::optional<std::vector<std::string>> ReadLinesTagged(std::string_view tag)
{
    const std::optional<std::string> contents = ReadWholeFile(GetKeyMapIniPath());
    if (!contents)
        return std::nullopt;
    std::vector<std::string> lines;
    for (std::string_view rest = *contents; !rest.empty();) {
        const std::string_view line = TrimSpaces(TakeLine(rest));
        if (StartsWithIgnoringCase(line, tag))
            lines.emplace_back(line);
    }
    return lines;
}

/// The command as shortcut lines spell it.
std::string ToKeyMapCommand(std::string_view id)
{
    const bool isNumber = !id.empty() && IsAllDigits(id);
    return fmt::format("{}{}", isNumber || id.starts_with('_') ? "" : "_", id);
}

std::optional<KeyMapBinding> ParseShortcut(const LineTokens& fields)
{
    const std::optional<int> flags = ParseWholeInt(fields[kModifierFlags]);
    const std::optional<int> key = ParseWholeInt(fields[kKeyCode]);
    if (!flags || !key)
        return std::nullopt;
    return KeyMapBinding{.modifierFlags = *flags,
                         .keyCode = *key,
                         .command = std::string{fields[kCommand]},
                         .section = fields.Int(kShortcutSection),
                         .text = fmt::format("{}:{}", *flags, *key)};
}

/// Of several lines for one command, the last counts.
std::string_view FindScriptPath(const std::vector<std::string>& lines, int section,
                                std::string_view id)
{
    std::string_view path;
    LineTokens fields;
    for (const std::string& line : lines) {
        if (fields.Parse(line) && fields.Count() > kDescription &&
            EqualsIgnoringCase(fields[kTag], "SCR") && EqualsIgnoringCase(fields[kScriptId], id) &&
            ParseWholeInt(fields[kScriptSection]) == section)
            path = fields[kScriptPath];
    }
    return path;
}

} // namespace

std::string GetKeyMapIniPath()
{
    return GetResourceFilePath("reaper-kb.ini");
}

std::optional<std::vector<std::string>> ReadKeymapScriptEntries()
{
    return ReadLinesTagged("SCR");
}

std::optional<std::vector<std::string>> ReadKeymapKeyEntries()
{
    return ReadLinesTagged("KEY");
}

std::vector<KeyMapBinding> FindKeyBindingsForCommand(std::string_view commandId)
{
    const std::string command = ToKeyMapCommand(commandId);
    std::vector<KeyMapBinding> bindings;
    LineTokens fields;
    for (const std::string& line : ReadKeymapKeyEntries().value_or(std::vector<std::string>{})) {
        if (!line.starts_with("KEY ") || !fields.Parse(line) || fields[kCommand] != command)
            continue;
        if (std::optional<KeyMapBinding> binding = ParseShortcut(fields))
            bindings.push_back(std::move(*binding));
    }
    return bindings;
}

std::string ReadScriptOfCommand(int section, std::string_view commandId, ScriptLineCache& cache)
{
    if (!cache)
        cache = ReadKeymapScriptEntries();
    if (!cache)
        return {};

    if (commandId.starts_with('_'))
        commandId.remove_prefix(1);
    const std::string_view path = FindScriptPath(*cache, section, commandId);
    if (path.empty())
        return {};
    return ReadFirstLine(GetResourceFilePath("Scripts\\" + ReplaceAll(path, "/", "\\")));
}

} // namespace orvik
