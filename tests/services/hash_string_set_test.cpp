/*
 * Checks a set of UTF-16 words and the primes it takes for its sizes. The words are chosen to
 * strain the chains: thousands of different ones force repeated growth, and four with one hash
 * must be told apart by their text.
 */
#include "services/word_filter/hash_string_set.h"
#include "services/word_filter/hash_helpers.h"

#include <gtest/gtest.h>

namespace {

using Kelbo::Util::HashHelpers;
using Kelbo::Util::HashStringSet;

// "Aa" and "BB" have one hash, so every text made of those pairs lands in one chain.
const std::u16string kColliding[] = {u"AaAa", u"AaBB", u"BBAa", u"BBBB"};

// The last unit alone differs for each i, so no two words are equal, while the run of x varies the
// length from 2 to 8. Numbered(17) is "wxxx" and U+4E11, because 17 % 7 is 3.
std::u16string Numbered(int i) {
    return u"w" + std::u16string(i % 7, u'x') + static_cast<char16_t>(0x4E00 + i);
}

TEST(HashStringSet, GrowsPastManyPrimesAndFindsEveryWord) {
    HashStringSet set;
    constexpr int kWords = 5'000;
    for (int i = 0; i < kWords; ++i) ASSERT_TRUE(set.Add(Numbered(i)));
    EXPECT_FALSE(set.Add(Numbered(17)));
    EXPECT_EQ(set.Count(), kWords);
    for (int i = 0; i < kWords; ++i) ASSERT_TRUE(set.Contains(Numbered(i))) << i;
    EXPECT_FALSE(set.Contains(Numbered(kWords)));
    EXPECT_FALSE(set.Contains(u""));
}

TEST(HashStringSet, ProbesAPieceOfATextInPlace) {
    HashStringSet set;
    for (const auto& word : kColliding) set.Add(word);
    set.Add(u"坏话");

    const std::u16string text = u"xAaBBy说坏话了";
    // Offsets and lengths count UTF-16 units, and each Chinese character here is one unit: 坏
    // stands at 7.
    const std::tuple<size_t, size_t, bool> cases[] = {
        {1, 4, true},   // AaBB
        {3, 2, false},  // BB: same hash as the words' halves, but shorter
        {1, 5, false},  // AaBBy: longer
        {7, 2, true},   // 坏话
        {6, 2, false},  // 说坏
        {0, 0, false},
    };
    for (const auto& [offset, length, found] : cases) {
        EXPECT_EQ(set.Contains(text, offset, length), found) << offset << "+" << length;
    }
}

TEST(HashStringSet, RemovalKeepsTheRestOfAChainAndItsSlotIsReused) {
    HashStringSet set;
    for (const auto& word : kColliding) set.Add(word);

    // This word was added second of four, so it sits inside the chain whichever end new entries
    // join. The entries on both sides have to be linked again, or a neighbour would be lost.
    EXPECT_TRUE(set.Remove(u"AaBB"));
    EXPECT_FALSE(set.Remove(u"AaBB"));
    EXPECT_TRUE(set.Remove(u"BBBB"));
    EXPECT_EQ(set.Count(), 2);
    EXPECT_TRUE(set.Contains(u"AaAa"));
    EXPECT_TRUE(set.Contains(u"BBAa"));
    EXPECT_FALSE(set.Contains(u"AaBB"));

    // Both freed slots are taken again before the set grows, and nothing is lost on the way.
    for (const auto& word : kColliding) set.Add(word);
    set.Add(u"more");
    EXPECT_EQ(set.Count(), 5);
    for (const auto& word : kColliding) EXPECT_TRUE(set.Contains(word));

    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_FALSE(set.Contains(u"AaAa"));
    EXPECT_TRUE(set.Add(u"AaAa"));
    EXPECT_TRUE(set.Contains(u"AaAa"));
}

TEST(HashHelpers, PrimesComeFromTheTableAndThenFromTrialDivision) {
    // 4 gives 7 and not the prime 5, because the table goes by steps. 7'199'370 is past the table
    // and is searched upwards. The last case ends 18 below the largest int, so the search has
    // little room before overflow.
    const std::pair<int, int> cases[] = {
        {0, 3},
        {3, 3},
        {4, 7},
        {1104, 1327},
        {7'199'369, 7'199'369},
        {7'199'370, 7'199'371},
        {2'147'483'600, 2'147'483'629},
    };
    for (const auto& [min, prime] : cases) EXPECT_EQ(HashHelpers::GetPrime(min), prime) << min;
    for (const int n : {2, 3, 97, 7'199'371}) EXPECT_TRUE(HashHelpers::IsPrime(n)) << n;
    for (const int n : {-7, 0, 1, 9, 7'199'373}) EXPECT_FALSE(HashHelpers::IsPrime(n)) << n;
}

}  // namespace
