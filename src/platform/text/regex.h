#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// A regular expression in the usual Perl syntax, matched on UTF-16 units.
class Regex {
public:
    enum class Option { None, IgnoreCase, DotMatchesLineBreak };

    /// A part of the searched text, which must outlive it.
    struct Group {
        int End() const { return start + Length(); }
        int Length() const { return static_cast<int>(text.size()); }

        int start = 0;
        std::u16string_view text;
    };

    /// The whole match, then its groups.
    using Match = std::vector<Group>;

    /// Throws for a faulty pattern.
    explicit Regex(std::string_view pattern, Option option = Option::None);

    /// From left to right, without overlaps.
    std::vector<Match> Matches(std::u16string_view text) const;

private:
    struct Compiled;

    std::shared_ptr<const Compiled> m_Compiled;
};

}  // namespace engine
