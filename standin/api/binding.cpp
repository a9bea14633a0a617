/*
 * Keeps one process-wide table from function names to entry points, filled by the constructors of
 * `ApiBindings` objects and searched by `FindBinding`. The rest are text helpers for the bound
 * functions: `TextArgument` turns null into empty text and has `RequireUtf8` check it, and
 * `CopyToBuffer` writes results back.
 */
#include "api/binding.h"

#include "model/rules.h"
#include "model/utf8.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace standin {
namespace {

// A local static is built on first use, so static `ApiBindings` objects in different files can add
// to it in whatever order they are initialised. The keys are views, so the names must outlive the
// table.
std::unordered_map<std::string_view, void*>& Bindings()
{
    static std::unordered_map<std::string_view, void*> bindings;
    return bindings;
}

} // namespace

ApiBindings::ApiBindings(std::initializer_list<Binding> bindings)
{
    for (const Binding& binding : bindings) {
        // `emplace` keeps the first entry and yields false for a name that is already there.
        if (Bindings().emplace(binding.name, binding.entry).second)
            continue;
        std::fprintf(stderr, "The stand-in models %s twice.\n", binding.name.data());
        std::abort();
    }
}

void* FindBinding(std::string_view name)
{
    const auto found = Bindings().find(name);
    return found == Bindings().end() ? nullptr : found->second;
}

void RequireUtf8(std::string_view text)
{
    constexpr std::size_t kShownBytes = 60;
    if (IsUtf8(text))
        return;
    std::string shown;
    // Bytes outside printable ASCII are escaped, 0xFF as \xFF, so the message stays readable even
    // when the cut falls inside a character.
    for (const char c : text.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte >= 0x20 && byte < 0x7F ? std::string(1, c) : fmt::format("\\x{:02X}", byte);
    }
    BreakRule(fmt::format("{} was handed a text that is not UTF-8: \"{}{}\"",
                          HostCall::CurrentName(), shown, text.size() > kShownBytes ? "..." : ""));
}

std::string_view TextArgument(const char* text)
{
    const std::string_view view = text ? text : "";
    RequireUtf8(view);
    return view;
}

void CopyToBuffer(std::string_view text, char* buffer, int size)
{
    // `copy` returns the number of bytes written, at most size - 1, which is where the terminator
    // goes: with size 4, "abcde" becomes "abc".
    if (buffer && size > 0)
        buffer[text.copy(buffer, static_cast<std::size_t>(size) - 1)] = '\0';
}

} // namespace standin
