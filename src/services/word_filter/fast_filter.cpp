/*
 * Converts the text to UTF-16 and scans it from left to right for words added before. AddKey
 * enters a word in the three bit tables and in the hash set; MatchLength reads the tables first
 * and asks the set only when the bits agree. The public searches go through FindFrom, and those
 * that continue after a match resume behind it, so matches do not overlap.
 */
#include "services/word_filter/fast_filter.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/utf16.h"

using namespace engine;

namespace Kelbo::Util {
namespace {

constexpr size_t kLongestWord = 16;  // the bits of a table entry

}  // namespace

void FastFilter::AddKey(std::string_view word) {
    std::u16string units = ToUtf16(word);
    if (units.empty()) throw Error("a filtered word cannot be empty");
    // Leaves before a table is touched: a table entry has 16 bits, so the bit of a longer word
    // would be lost.
    if (units.size() > kLongestWord) return Log::Error("参数最大{0}个字符", kLongestWord);

    maxWordLength = std::max(maxWordLength, units.size());
    // For "ab", a gets bit 0 and b bit 1 here; below, a as first and b as last unit both get bit
    // 1, for length 2.
    for (size_t i = 0; i < units.size(); ++i) m_fastCheck[units[i]] |= 1U << i;
    m_startLength[units.front()] |= 1U << (units.size() - 1);
    m_endLength[units.back()] |= 1U << (units.size() - 1);
    m_hashSet.Add(std::move(units));
}

// `start` must lie inside the text, since the subtraction would wrap otherwise.
size_t FastFilter::MatchLength(std::u16string_view text, size_t start) const {
    const size_t limit = std::min(maxWordLength, text.size() - start);
    const char16_t first = text[start];
    for (size_t offset = 0; offset < limit; ++offset) {
        const unsigned bit = 1U << offset;
        const char16_t last = text[start + offset];
        // No word has this unit at this offset, so no longer word can match from here either.
        if (!(m_fastCheck[last] & bit)) break;
        const bool mayBeWord = m_startLength[first] & m_endLength[last] & bit;
        // The bits may stem from different words: after "ab" and "cd", the text "ad" passes the
        // tables, and only the set turns it down.
        if (mayBeWord && m_hashSet.Contains(text, start, offset + 1)) return offset + 1;
    }
    return 0;
}

std::optional<FastFilter::Match> FastFilter::FindFrom(std::u16string_view text, size_t start) const {
    for (; start < text.size(); ++start) {
        if (const size_t length = MatchLength(text, start)) return Match{start, length};
    }
    return std::nullopt;
}

bool FastFilter::HasBadWord(std::string_view text) const {
    return FindFrom(ToUtf16(text), 0).has_value();
}

std::string FastFilter::FindOne(std::string_view text) const {
    const std::u16string units = ToUtf16(text);
    const std::optional<Match> match = FindFrom(units, 0);
    return match ? ToUtf8(units.substr(match->start, match->length)) : "";
}

std::vector<std::string> FastFilter::FindAll(std::string_view text) const {
    const std::u16string units = ToUtf16(text);
    std::vector<std::string> words;
    for (auto match = FindFrom(units, 0); match; match = FindFrom(units, match->start + match->length)) {
        words.push_back(ToUtf8(units.substr(match->start, match->length)));
    }
    return words;
}

std::string FastFilter::Replace(std::string_view text, char16_t maskChar) const {
    std::u16string units = ToUtf16(text);
    std::optional<Match> match = FindFrom(units, 0);
    if (!match) return std::string(text);
    for (; match; match = FindFrom(units, match->start + match->length)) {
        // Puts in as many units as it takes out, so positions behind the match stay valid.
        units.replace(match->start, match->length, match->length, maskChar);
    }
    return ToUtf8(units);
}

}  // namespace Kelbo::Util
