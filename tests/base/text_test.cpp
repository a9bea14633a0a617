/*
 * Checks the small text helpers that other code builds on: trimming and splitting, number parsing
 * and rounding, curves, Unicode conversion, path pieces and the line tokenizer. The cases lean
 * towards input at the limits, such as empty, overlong, malformed or out of range text, where the
 * functions must return a defined value or refuse.
 */
#include "base/text.h"

#include "base/curves.h"
#include "base/line_tokenizer.h"
#include "base/numbers.h"
#include "base/parse.h"
#include "base/paths.h"
#include "base/unicode.h"

#include <gmock/gmock.h>

#include <climits>

namespace orvik {
namespace {

using testing::ElementsAre;

TEST(Text, IsTrimmedReplacedAndSplit)
{
    EXPECT_EQ(TrimText("\v a b\r\n"), "a b");
    // Unlike TrimText, this leaves the vertical tab in place.
    EXPECT_EQ(TrimSpaces("\v a \r\n"), "\v a");
    EXPECT_EQ(TrimText(" \t"), "");
    // Text that was put in is not searched again, or this would not end.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("aaa", "", "b"), "aaa");
    // An empty piece between separators is kept, but one after the last separator is not.
    EXPECT_THAT(SplitText("a,,b,", ','), ElementsAre("a", "", "b"));
    EXPECT_THAT(SplitText("", ','), ElementsAre());
    EXPECT_EQ(HashToHex("a"), "af63dc4c8601ec8c");
}

TEST(Text, ReplacesTheTextThatEndsAtAPlace)
{
    struct Case {
        std::string text;
        std::string_view old;
        std::size_t end;
        std::string expected;
    };
    // The end may lie past a space that follows the old text, and that space is replaced too: up
    // to 3 the text is "C4 ", so "C5up" results. An end beyond the text, or an old text longer
    // than what precedes the end, changes nothing.
    const Case cases[] = {
        {"C4 up", "C4", 3, "C5up"},
        {"ab", "ab", 3, "ab"},
        {"ab", "abc", 2, "ab"},
    };
    for (Case c : cases) {
        ReplaceTextEndingAt(c.text, c.old, c.end, "C5");
        EXPECT_EQ(c.text, c.expected) << c.old;
    }
}

TEST(Text, IsNeverCutInsideACharacter)
{
    char buffer[3];
    // "S" takes one byte, "å" two and the final null one, which makes four. Half of "å" would fit,
    // so it is left out entirely; alone, it fills the buffer exactly.
    EXPECT_FALSE(CopyToBuffer("Sång", buffer));
    EXPECT_STREQ(buffer, "S");
    EXPECT_TRUE(CopyToBuffer("å", buffer));
}

TEST(Parse, ReadsTheLeadingNumberAndSaturates)
{
    // Reading stops at the first character that does not belong to the integer, and without digits
    // the result is 0. A second sign counts as no number.
    const std::pair<const char*, int> cases[] = {
        {" 1x", 1},
        {"+7", 7},
        {"-3.9", -3},
        {"x1", 0},
        {"", 0},
        {"+-2", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseIntText(text), value) << text;
    EXPECT_EQ(ParseDoubleText(" +1.5e2 dB"), 150.0);
}

TEST(Parse, TakesNothingThatIsNotFinite)
{
    for (const char* text : {"nan", "-inf", "1e999", ""})
        EXPECT_FALSE(ParseLeadingDouble(text)) << text;
    // The whole text must be a number, so nothing can follow it on a new line.
    EXPECT_FALSE(ParseWholeDouble("1\n<FXCHAIN"));
    // ParseIntText would give INT_MAX here; this one refuses instead.
    EXPECT_FALSE(ParseWholeInt("99999999999"));
    EXPECT_EQ(ParseWholeDouble("-0.25"), -0.25);
}

TEST(Numbers, BecomeIntegersWhateverTheirValue)
{
    // Halves round away from zero.
    EXPECT_EQ(RoundToInt(-2.5), -3);
    // A plain cast of a value outside the range of int would be undefined.
    EXPECT_EQ(RoundToInt(1e300), INT_MAX);
    EXPECT_EQ(TruncToInt(std::nan("")), 0);
    // The input is clamped to 2 first, and the output range runs downwards from 10 to 0.
    EXPECT_EQ(MapRangeClamped(3.0, 0.0, 2.0, 10.0, 0.0), 0.0);
}

TEST(Curves, RunFromCornerToCorner)
{
    for (const double end : {0.0, 1.0}) {
        EXPECT_NEAR(SymmetricExpCurve(end, -3.0), end, 1e-12);
        EXPECT_NEAR(DefaultExpSigmoidCurve(end), end, 1e-12);
    }
    EXPECT_NEAR(ExpCurve(0.5, 2.0), 0.7310585786, 1e-9);
    // This is half of 1 - 0.7310585786, the value above: the lower half of the symmetric curve is
    // the plain curve mirrored and drawn at half size.
    EXPECT_NEAR(SymmetricExpCurve(0.25, 2.0), 0.1344707107, 1e-9);
    EXPECT_NEAR(TunableSigmoid(0.75, 5.0), 0.875, 1e-12);
}

TEST(Unicode, RoundTripsEveryLengthAndRefusesMalformedText)
{
    // These characters take one, two, three and four bytes in UTF-8, and the last takes two units
    // in UTF-16.
    EXPECT_EQ(DecodeUtf8("aå€🎹"), u"aå€🎹");
    EXPECT_EQ(EncodeUtf8(u"aå€🎹"), "aå€🎹");
    // Half of a surrogate pair is replaced, and the character after it is kept.
    EXPECT_EQ(EncodeUtf8(u"\xD83C!"), "\uFFFD!");
    // In order: a continuation byte alone, a sequence cut short, an overlong form, an encoded
    // surrogate and a value above U+10FFFF.
    for (const char* text : {"\x95", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(PathFromUtf8(text));
}

TEST(Unicode, MakesAnyBytesOneLineOfWellFormedText)
{
    // A control character or line separator gives one space, so "\r\n" gives two. In malformed
    // text one replacement stands for each bad byte, and the "(" after a broken lead byte
    // survives.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"aå€🎹", "aå€🎹"},
        {"x\nINJECT\r\n>", "x INJECT  >"},
        {"tab\tbell\adel\177", "tab bell del "},
        {"nel\u0085ls\u2028ps\u2029", "nel ls ps "},
        {"\xC3(", "\uFFFD("},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, line] : cases)
        EXPECT_EQ(ToOneLineOfText(text), line) << text;
}

TEST(Paths, AreSplitAtEitherSeparator)
{
    // The dot belongs to the folder, not to the file name.
    EXPECT_EQ(GetFileExtension("a.b\\file"), "");
    EXPECT_EQ(GetFileExtension("a/song.v2.RPP", true), ".RPP");
    // Case does not matter, and "RPP-bak" still counts as "rpp".
    EXPECT_TRUE(PathHasExtension("song.RPP-bak", "rpp"));
    EXPECT_EQ(ParentPath("C:\\x/y.png"), "C:\\x");
    EXPECT_EQ(ParentPath("y.png"), "");
}

TEST(LineTokens, FollowQuotesAndStopAtComments)
{
    // A quote opens a token only at its start, so "it's" is one word, and inside quotes "#" begins
    // no comment. The ";" ends the line, so the unclosed quote after it does no harm.
    LineTokens tokens{"  NAME \"a 'b' #c\"\t`` it's -2.5 ;rest \""};
    ASSERT_EQ(tokens.Count(), 5);
    EXPECT_EQ(tokens[1], "a 'b' #c");
    EXPECT_EQ(tokens.Raw(2), "``");
    EXPECT_EQ(tokens[3], "it's");
    EXPECT_EQ(tokens.Double(4), -2.5);
    // An index past the last token reads as 0.
    EXPECT_EQ(tokens.Int(5), 0);

    // An unclosed quote fails the whole line, and the tokens of the earlier one are gone too.
    EXPECT_FALSE(tokens.Parse("NAME 'open"));
    EXPECT_EQ(tokens.Count(), 0);
}

TEST(LineTokens, ReadBackWhatWasQuoted)
{
    // The last text contains both kinds of quotes, so neither can enclose it. The word after it
    // shows that the token ends in the right place.
    for (const char* text : {"plain", "", "two words", "#1", "\"a\" b", "'a' \"b\""}) {
        const std::string line = QuoteToken(text) + " next";
        EXPECT_EQ(LineTokens{line}[0], text);
        EXPECT_EQ(LineTokens{line}[1], "next");
    }
}

} // namespace
} // namespace orvik
