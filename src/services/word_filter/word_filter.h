#pragma once

#include <cstdint>
#include <optional>

#include "services/word_filter/fast_filter.h"

/// Judges what a player has typed against the tables of forbidden words and of allowed characters.
class WordFilter {
public:
    static WordFilter& Instance();

    /// Loads both tables. False, after logging, on any fault; what was read up to there stays.
    bool Initialize();
    /// Drops the words; the allowed ranges stay.
    void Release() { _fastFilter.reset(); }

    /// Whether some UTF-16 unit lies outside all allowed ranges.
    bool HasNontext(std::string_view text) const;
    /// Without loaded words, nothing is found and nothing masked.
    bool HasFilterWord(std::string_view text) const;
    std::string Filter(std::string_view text, char16_t mask = u'*') const;

private:
    struct Range {
        std::uint32_t from;
        std::uint32_t to;
    };

    void LoadWords();
    void LoadRanges();

    std::optional<Kelbo::Util::FastFilter> _fastFilter;
    std::vector<Range> _coderanges;
};
