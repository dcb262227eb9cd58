/*
 * Wraps ICU's regular expressions: the constructor compiles a pattern once, and each search makes
 * a matcher of its own from it and copies the positions found into groups. ICU counts in UTF-16
 * units too, so its offsets apply to the caller's text unchanged.
 */
#include "platform/text/regex.h"

#include <unicode/regex.h>

#include "platform/base/error.h"

namespace engine {
namespace {

std::uint32_t FlagsOf(Regex::Option option) {
    if (option == Regex::Option::IgnoreCase) return UREGEX_CASE_INSENSITIVE;
    return option == Regex::Option::DotMatchesLineBreak ? UREGEX_DOTALL : 0;
}

Regex::Match CurrentMatch(const icu::RegexMatcher& matcher, std::u16string_view text) {
    Regex::Match match(matcher.groupCount() + 1);
    UErrorCode status = U_ZERO_ERROR;
    for (int group = 0; group < std::ssize(match); ++group) {
        const int start = matcher.start(group, status);
        // A group that took no part in the match has a start of -1 and keeps its default, 0 and
        // empty. The view points into the caller's text, not into ICU's copy.
        if (start >= 0) match[group] = {start, text.substr(start, matcher.end(group, status) - start)};
    }
    return match;
}

}  // namespace

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string_view pattern, Option option) {
    UErrorCode status = U_ZERO_ERROR;
    const auto compiled = std::make_shared<Compiled>();
    compiled->pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), FlagsOf(option), status));
    if (U_FAILURE(status)) throw Error("faulty regular expression \"{0}\": {1}", pattern, u_errorName(status));
    // Reached only with a valid pattern; copies of the `Regex` share it.
    m_Compiled = compiled;
}

std::vector<Regex::Match> Regex::Matches(std::u16string_view text) const {
    // The matcher refers to this string, so it must live as long as the matcher does.
    const icu::UnicodeString input(text.data(), static_cast<int>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(m_Compiled->pattern->matcher(input, status));
    std::vector<Match> matches;
    while (U_SUCCESS(status) && matcher->find(status)) matches.push_back(CurrentMatch(*matcher, text));
    return matches;
}

}  // namespace engine
