/*
 * Runs ToWideText over a table of texts, code pages and lengths, where -1 means up to the
 * terminator.
 */
#include "platform/win32/wide_text.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(WideText, LosesOnlyATerminatorAndNothingOnFailure)
{
    constexpr UINT kNoSuchCodePage = 12345;
    const struct {
        const char* text;
        UINT codePage;
        // Counted in bytes: "Sång" has 5 in UTF-8, as å takes two, so a length of 1 leaves just
        // the S.
        int length;
        std::wstring wide;
    } cases[] = {
        {"Sång", CP_UTF8, -1, L"Sång"},
        {"Sång", CP_UTF8, 5, L"Sång"},
        {"Sång", CP_UTF8, 1, L"S"},
        {"ab\0", CP_UTF8, 3, L"ab"},
        {"\xE5", 1252, 1, L"å"},
        {"", CP_UTF8, -1, L""},
        {"", CP_UTF8, 0, L""},
        {"abc", kNoSuchCodePage, -1, L""},
        {"abc", kNoSuchCodePage, 3, L""},
    };
    for (const auto& [text, codePage, length, wide] : cases)
        EXPECT_EQ(ToWideText(text, codePage, length), wide) << text << " " << length;
}

} // namespace
} // namespace orvik
