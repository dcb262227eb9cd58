/*
 * Checks that the word filter masks, detects and lists the same words in a text.
 */
#include "services/word_filter/fast_filter.h"

#include "support/engine/engine_test.h"

namespace {

using FastFilterTest = EngineTest;

TEST_F(FastFilterTest, MasksTheShortestWordAtEachPlaceByUnits) {
    Kelbo::Util::FastFilter filter;
    // The last word has 17 characters, one over the limit, so it is logged and left out. "x" hides
    // "xyz", since the shorter match wins, and the emoji counts as two units and gives two
    // asterisks.
    for (auto word : {"abc", "bd", "x", "xyz", "坏话", "😈", "0123456789abcdef", "0123456789ABCDEFG"})
        filter.AddKey(word);
    EXPECT_EQ(log.TakeErrors("参数最大16个字符"), 1);

    const std::pair<const char*, const char*> cases[] = {
        {"abd", "a**"},
        {"xyz", "*yz"},
        {"说坏话了", "说**了"},
        {"a😈", "a**"},
        {"ABC ab", "ABC ab"},
        {"", ""},
        {"0123456789abcdef", "****************"},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(filter.Replace(text), masked);
        EXPECT_EQ(filter.HasBadWord(text), std::string(text) != masked) << text;
    }
    EXPECT_THAT(filter.FindAll("bdabcbd"), testing::ElementsAre("bd", "abc", "bd"));
}

}  // namespace
