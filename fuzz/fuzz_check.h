#pragma once

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

// How a fuzzer reports a broken property: what was expected, then the texts involved, with their
// control characters escaped so that the difference shows.

[[noreturn]] inline void FailCheck(std::string_view what,
                                   std::initializer_list<std::string_view> texts)
{
    std::fprintf(stderr, "Check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    for (const std::string_view text : texts) {
        std::fputs("  \"", stderr);
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\')
                std::fprintf(stderr, "\\x%02x", byte);
            else
                std::fputc(c, stderr);
        }
        std::fputs("\"\n", stderr);
    }
    std::abort();
}
