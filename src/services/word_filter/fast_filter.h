#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/word_filter/hash_string_set.h"

namespace Kelbo::Util {

/// Finds listed words in a text. Three bit tables, indexed by UTF-16 unit, turn most positions down without hashing.
/// Of the words that start at one place the shortest wins; case and width are not folded.
class FastFilter {
public:
    /// A word of more than 16 units is logged and skipped. Throws on an empty one.
    void AddKey(std::string_view word);

    bool HasBadWord(std::string_view text) const;
    /// Empty when there is none.
    std::string FindOne(std::string_view text) const;
    std::vector<std::string> FindAll(std::string_view text) const;
    /// Writes one mask for each unit of each word found.
    std::string Replace(std::string_view text, char16_t maskChar = u'*') const;

private:
    static constexpr size_t CharCount = 65'536;

    struct Match {
        size_t start;
        size_t length;
    };

    std::optional<Match> FindFrom(std::u16string_view text, size_t start) const;
    /// The length of the shortest word that starts at `start`; 0 for none.
    size_t MatchLength(std::u16string_view text, size_t start) const;

    size_t maxWordLength = 0;
    HashStringSet m_hashSet;
    std::vector<std::uint16_t> m_fastCheck = std::vector<std::uint16_t>(CharCount);    // bit i: stands at position i
    std::vector<std::uint16_t> m_startLength = std::vector<std::uint16_t>(CharCount);  // bit i: starts a word of i + 1
    std::vector<std::uint16_t> m_endLength = std::vector<std::uint16_t>(CharCount);    // bit i: ends a word of i + 1
};

}  // namespace Kelbo::Util
