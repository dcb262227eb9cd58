/*
 * Checks text handling through tables of inputs and expected results: formatting, cutting and
 * counting UTF-8 and UTF-16, case folding, and JSON. Most tests loop over a local array and print
 * the failing text or name. Malformed input must end in a FormatError, or for the lenient
 * formatter in a readable fallback. Sizes are in bytes for cuts and offsets, in code units for
 * UTF-16, and in characters for the columns of error messages.
 */
#include <gmock/gmock.h>

#include <functional>

#include "platform/base/error.h"
#include "platform/base/json.h"
#include "platform/base/text_place.h"
#include "platform/base/utf16.h"
#include "support/engine/log_capture.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

enum class Side { Left, Right };

// The unnamed parameter carries no value into the body; its type alone selects this overload. The
// table is what lets Side::Right format as "Right".
EnumNames NamesOf(Side) {
    return {{"Left", Side::Left}, {"Right", Side::Right}};
}

TEST(Format, FillsItemsByTheirPatterns) {
    // Some rows pin choices that are easy to lose. 9.995F is stored slightly below 9.995, so
    // "10.00" needs rounding from its short decimal form, not from the exact binary value. 2.5
    // rounds away from zero to "3", and -0.2 drops its minus sign when it rounds to "0". Widths
    // count characters: the two characters of the padded row take six bytes but still get two
    // spaces to reach 4.
    const struct {
        const char* text;
        FormatArg value;
        const char* expected;
    } cases[] = {
        {"{{{0}}}", 3.0, "{3}"},
        {"{0}", 0.1F, "0.1"},
        {"{0}", true, "True"},
        {"{0}", Side::Right, "Right"},
        {"{0}", UINT64_MAX, "18446744073709551615"},
        {"{0:00}", 5, "05"},
        {"{0:D3}", -5, "-005"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:x2}", 10, "0a"},
        {"{0:0.00}", 9.995F, "10.00"},
        {"{0:0}", 2.5, "3"},
        {"{0:0}", -0.2, "0"},
        {"{0:0.##}MB", 1.5, "1.5MB"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:0.0%}", 0.256, "25.6%"},
        {"[{0,4}|{0,-4}]", "名字", "[  名字|名字  ]"},
        {"{0:yyyy/MM/dd HH:mm:ss}", DateTime::FromMilliseconds(951'782'405'000), "2000/02/29 00:00:05"},
    };
    for (const auto& test : cases) EXPECT_EQ(Format(test.text, test.value), test.expected) << test.text;
}

TEST(Format, RefusesMalformedTexts) {
    // With a single argument, "{1}" is out of range. "{0:X}" fails because the argument is a
    // double, although the same pattern takes an int above.
    for (auto text : {"{", "}", "{}", "{1}", "{-1}", "{a}", "{0,x}", "{0,99999999}", "{0:Q}", "{0:X}"})
        EXPECT_THROW(Format(text, 1.5), FormatError) << text;
    // The lenient form never gives up the message: it keeps the raw text and appends the arguments
    // after a bar.
    EXPECT_EQ(FormatLeniently("{oops}", {7}), "{oops} | 7");
}

std::string Repeated(std::string_view part, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += part;
    return text;
}

TEST(Format, CutsTheWholeResultAtItsBoundBetweenCharacters) {
    // One euro sign more than fits. The bound is 65536 bytes, and 65536 / 3 is 21845 with 1 left
    // over, so the cut text holds 21845 signs in 65535 bytes and leaves the last byte unused.
    const std::string euros = Repeated("€", kLongestFormatted / 3 + 1);
    const std::string euroBound = Repeated("€", kLongestFormatted / 3);  // a character of three bytes spans the bound
    // Each case is a function, so that its formatting runs in the loop below, while that case's
    // log capture is alive.
    const struct {
        const char* name;
        std::function<std::string()> format;
        std::string expected;
        bool isCut;
    } cases[] = {
        {"wide items", [] { return Format(Repeated("{0,10000}", 2000), ""); }, std::string(kLongestFormatted, ' '),
         true},
        {"repeated items of three bytes", [] { return Format(Repeated("{0}", kLongestFormatted), "€"); }, euroBound,
         true},
        {"one huge argument", [] { return Format("<{0}>", std::string(1 << 20, 'x')); },
         "<" + std::string(kLongestFormatted - 1, 'x'), true},
        {"a plain text for the log", [&] { return FormatLeniently(euros, {}); }, euroBound, true},
        {"a malformed text for the log", [] { return FormatLeniently("{oops}", {std::string(1 << 20, 'x')}); },
         "{oops} | " + std::string(kLongestFormatted - 9, 'x'), true},
        {"a text just at the bound", [] { return Format("{0}", std::string(kLongestFormatted, 'y')); },
         std::string(kLongestFormatted, 'y'), false},
    };
    for (const auto& test : cases) {
        // A fresh capture for each case keeps the counts apart: one notice for a cut however many
        // items were still to come, and none for a text that just fits.
        const LogCapture log;
        EXPECT_EQ(test.format(), test.expected) << test.name;
        EXPECT_EQ(log.Count("is cut at 65536 bytes"), test.isCut ? 1 : 0) << test.name;
    }
}

TEST(Utf8Prefix, EndsBetweenCharacters) {
    // The euro sign takes bytes 2 to 4 of "ab€", so a limit of 4 backs up to "ab" and a limit of 5
    // keeps it all. The last row has only continuation bytes and no character start to back up to,
    // so it is cut at exactly 2.
    const struct {
        std::string_view text;
        size_t bytes;
        std::string_view expected;
    } cases[] = {
        {"abc", 5, "abc"}, {"ab€", 4, "ab"},  {"ab€", 5, "ab€"}, {"a😀", 4, "a"},
        {"a😀", 5, "a😀"},   {"中文", 5, "中"}, {"😀", 0, ""},      {"\x80\x80\x80\x80\x80", 2, "\x80\x80"},
    };
    for (const auto& test : cases) EXPECT_EQ(Utf8Prefix(test.text, test.bytes), test.expected) << test.text;
}

TEST(Utf16, CountsUnitsAndKeepsSplitPairs) {
    const std::string text = "a中😀";
    EXPECT_EQ(Utf16Length(text), 4);
    // The units are 1 + 1 + 2, so position 3 falls inside the emoji's surrogate pair. Each piece
    // must carry its half through, or the joined text could not turn back into the emoji.
    const std::string rejoined = Utf16Substring(text, 0, 3) + Utf16Substring(text, 3);
    EXPECT_EQ(ToUtf8(ToUtf16(rejoined)), text);
    // The stray byte and the unfinished three-byte character each become one replacement
    // character.
    EXPECT_EQ(ToUtf16("x\xFF\xE4\xB8"), u"x\uFFFD\uFFFD");
}

TEST(Utf8, FoldsCaseAsFileSystemsThatIgnoreItDo) {
    EXPECT_EQ(FoldCase("Note.TXT"), FoldCase("note.txt"));
    EXPECT_EQ(FoldCase("\xC3\x89t\xC3\xA9"), FoldCase("\xC3\xA9T\xC3\x89")) << "Été and éTÉ";
    EXPECT_EQ(FoldCase("\xCE\xA3"), FoldCase("\xCF\x83")) << "Greek sigma";
    EXPECT_NE(FoldCase("a1"), FoldCase("a2"));
    EXPECT_EQ(FoldCase("\xE4\xB8\xAD\xF0\x9F\x98\x80"), "\xE4\xB8\xAD\xF0\x9F\x98\x80") << "no case, no change";
}

TEST(Utf8, FindsTheFirstBrokenByteAndItsPlace) {
    // The offset reported is that of the byte where the broken character starts, not where the
    // fault shows: the truncated "\xE4\xB8" gives 0.
    const struct {
        std::string_view text;
        std::optional<size_t> broken;
    } cases[] = {
        {"Café 中文 😀", std::nullopt}, {"", std::nullopt}, {"Caf\xE9 is closed", 3}, {"ab\n\x80", 3}, {"\xE4\xB8", 0},
        {"ok\xED\xA0\x80", 2},  // a lone surrogate
    };
    for (const auto& test : cases) EXPECT_EQ(FindBrokenUtf8(test.text), test.broken) << test.text;

    const std::string_view text = "one\nCafé x\n";
    EXPECT_EQ(PlaceIn(text, 0).line, 1U);
    EXPECT_EQ(PlaceIn(text, text.find('x')).line, 2U);
    EXPECT_EQ(PlaceIn(text, text.find('x')).column, 6U) << "a column counts characters";
    EXPECT_EQ(PlaceIn(text, text.size()).line, 3U);
}

TEST(Json, KeepsOrderAndExactNumbers) {
    // The leading byte order mark is skipped. 9007199254740993 is 2^53 + 1, which a double can't
    // hold, so it survives only as an integer; "z" staying before "a" shows that keys aren't
    // sorted.
    Json document = ParseJson("\xEF\xBB\xBF{\"z\": 9007199254740993, \"a\": null}", "file");
    document["f"] = JsonFromFloat(0.1F);
    EXPECT_EQ(ToJsonText(document), R"({"z":9007199254740993,"a":null,"f":0.1})");
}

TEST(Json, ErrorsNameThePlaceAndTheReasonAndQuoteNothing) {
    // Places count from 1, in characters. A trailing comma is reported at the comma itself rather
    // than at the bracket after it, and input that ends early at one past its last character. The
    // long run of brackets must meet the depth limit instead of exhausting the stack.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"{\n\"a\": secret}", "a.json: invalid JSON at line 2, column 6: invalid literal"},
        {"[[\"id\", \"v\"],\n [1, 1e400]]",
         "a.json: invalid JSON at line 2, column 6: a number too large for JSON to hold"},
        {"[\n [1],\n [2],\n [3],\n]",
         "a.json: invalid JSON at line 4, column 5: a comma before ']', where JSON takes none"},
        {"{\"a\": 1, \"b\": 2 , }",
         "a.json: invalid JSON at line 1, column 17: a comma before '}', where JSON takes none"},
        {"[1, , 2]", "a.json: invalid JSON at line 1, column 5: unexpected ','; expected '[', '{', or a literal"},
        {"[\"Café\", x]", "a.json: invalid JSON at line 1, column 10: invalid literal"},
        {"[1, 2", "a.json: invalid JSON at line 1, column 6: unexpected end of input; expected ']'"},
        {"", "a.json: it is empty, where JSON was expected"},
        {"\xEF\xBB\xBF \n\t", "a.json: it is empty, where JSON was expected"},
        {std::string(100'000, '['), "a.json: JSON is nested deeper than 256"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { ParseJson(test.text, "a.json"); }, ThrowsMessage<FormatError>(test.error)) << test.text;
        EXPECT_THAT([&] { ParseJson(test.text, "a.json"); }, ThrowsMessage<FormatError>(Not(HasSubstr("secret"))));
    }
    // A number past 64 bits that fits a double is read as one, as before.
    EXPECT_TRUE(ParseJson("[99999999999999999999]", "a.json")[0].is_number_float());
}

}  // namespace
}  // namespace engine
