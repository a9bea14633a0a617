#pragma once

#include "model/project/chunk.h"
#include "model/project/member.h"

#include <algorithm>

namespace standin {

enum class Written { Always, UnlessDefault };

/// Which tokens of a chunk line stand for which values of an object. A line is written by changing
/// only those tokens of the line that was read, so whatever else it held is kept.
template <class Object>
struct LineFormat {
    struct Field {
        std::size_t token;
        Member<Object> member;
    };

    [[nodiscard]] std::string_view Keyword() const
    {
        return defaults.substr(0, defaults.find(' '));
    }

    /// The line of a new object.
    std::string_view defaults;
    std::vector<Field> fields{};
    Written written = Written::Always;
};

/// The lines of a block, in the host's order.
template <class Object>
using BlockFormat = std::vector<LineFormat<Object>>;

/// `line`, lengthened by tokens of `defaults` if need be, with one token replaced.
[[nodiscard]] std::string PatchToken(std::string line, std::string_view defaults, std::size_t index,
                                     std::string_view token);

/// The token for a member; nothing when `current` already stands for its value.
template <class Object>
std::optional<std::string> ChangedToken(const Object& object, const Member<Object>& member,
                                        std::string_view current)
{
    std::optional<std::string> token;
    if (const auto* computed = std::get_if<Computed<Object>>(&member)) {
        if (computed->get(object) != ParseNumber(current))
            token = NumberText(computed->get(object));
    }
    VisitField(object, member, [&]<class Field>(const Field& field) {
        if constexpr (std::is_same_v<Field, std::string>) {
            if (field != current)
                token = QuoteToken(field);
        } else if constexpr (std::is_same_v<Field, Guid>) {
            if (field != ParseGuid(current))
                token = GuidText(field);
        } else if (field != NumberAs<Field>(ParseNumber(current))) {
            token = NumberText(field);
        }
    });
    return token;
}

/// Sets the values whose tokens the line has.
template <class Object>
void ReadLine(Object& object, const LineFormat<Object>& format, std::string_view line)
{
    const Tokens tokens{line};
    for (const auto& field : format.fields) {
        if (field.token >= tokens.Count())
            continue;
        const std::string_view text = tokens.Text(field.token);
        if (const auto* string = std::get_if<std::string Object::*>(&field.member))
            object.** string = text;
        else if (const auto* guid = std::get_if<Guid Object::*>(&field.member))
            object.** guid = ParseGuid(text).value_or(object.**guid);
        else
            SetNumber(object, field.member, tokens.Number(field.token));
    }
}

/// `original` brought up to date; an empty one stands for the line of a new object.
template <class Object>
[[nodiscard]] std::string WriteLine(const Object& object, const LineFormat<Object>& format,
                                    std::string_view original)
{
    std::string line{original.empty() ? format.defaults : original};
    if (format.fields.empty())
        return line;
    const Tokens tokens{original};
    const Tokens defaults{format.defaults};
    for (const auto& field : format.fields) {
        const Tokens& source = field.token < tokens.Count() ? tokens : defaults;
        if (const auto token = ChangedToken(object, field.member, source.Text(field.token)))
            line = PatchToken(std::move(line), format.defaults, field.token, *token);
    }
    return line;
}

/// Reads the first line of each keyword.
template <class Object>
void ReadLines(Object& object, const BlockFormat<Object>& format, const Lines& lines)
{
    for (const LineFormat<Object>& lineFormat : format) {
        if (const Chunk* chunk = FindLine(lines, lineFormat.Keyword()))
            ReadLine(object, lineFormat, chunk->line);
    }
}

/// `lines` brought up to date. A line that is missing goes after the one that precedes it in
/// `format`.
template <class Object>
[[nodiscard]] Lines WriteLines(const Object& object, const BlockFormat<Object>& format, Lines lines)
{
    auto next = lines.begin();
    for (const LineFormat<Object>& lineFormat : format) {
        const auto found = std::ranges::find(lines, lineFormat.Keyword(), &Chunk::Keyword);
        if (found != lines.end()) {
            found->line = WriteLine(object, lineFormat, found->line);
            next = found + 1;
            continue;
        }
        std::string line = WriteLine(object, lineFormat, {});
        if (lineFormat.written == Written::Always || line != lineFormat.defaults)
            next = lines.emplace(next, std::move(line)) + 1;
    }
    return lines;
}

} // namespace standin
