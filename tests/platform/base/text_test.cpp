#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "platform/base/json.h"
#include "platform/base/utf16.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Side { Left, Right };

EnumNames NamesOf(Side) {
    return {{"Left", Side::Left}, {"Right", Side::Right}};
}

TEST(Format, FillsItemsByTheirPatterns) {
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
    for (auto text : {"{", "}", "{}", "{1}", "{-1}", "{a}", "{0,x}", "{0,99999999}", "{0:Q}", "{0:X}"})
        EXPECT_THROW(Format(text, 1.5), FormatError) << text;
    EXPECT_EQ(FormatLeniently("{oops}", {7}), "{oops} | 7");
}

TEST(Utf16, CountsUnitsAndKeepsSplitPairs) {
    const std::string text = "a中😀";
    EXPECT_EQ(Utf16Length(text), 4);
    const std::string rejoined = Utf16Substring(text, 0, 3) + Utf16Substring(text, 3);
    EXPECT_EQ(ToUtf8(ToUtf16(rejoined)), text);
    EXPECT_EQ(ToUtf16("x\xFF\xE4\xB8"), u"x\uFFFD\uFFFD");
}

TEST(Json, KeepsOrderAndExactNumbers) {
    Json document = ParseJson("\xEF\xBB\xBF{\"z\": 9007199254740993, \"a\": null}", "file");
    document["f"] = JsonFromFloat(0.1F);
    EXPECT_EQ(ToJsonText(document), R"({"z":9007199254740993,"a":null,"f":0.1})");
}

TEST(Json, ErrorsNameThePlaceAndQuoteNothing) {
    EXPECT_THAT([] { ParseJson("{\n\"a\": secret}", "a.json"); },
                ThrowsMessage<FormatError>("a.json: invalid JSON at line 2, column 6"));
    EXPECT_THAT([] { ParseJson(std::string(100'000, '['), "b.json"); },
                ThrowsMessage<FormatError>(HasSubstr("nested")));
}

}  // namespace
}  // namespace engine
