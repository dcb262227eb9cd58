/*
 * Turns text with tags into one styled unit for each UTF-16 unit, so that positions in the result
 * match those in the text. ParseRichText goes from the left: a known tag changes the stacks in
 * OpenTags and becomes markup, a quad becomes a placeholder, and anything else is a character in
 * the style then in force. A malformed or unknown tag therefore stays visible as text.
 */
#include "platform/text/layout/rich_text.h"

#include <optional>

#include "platform/base/strings.h"
#include "platform/base/utf16.h"

namespace engine {
namespace {

constexpr double kLargestNumber = 10000;

std::optional<float> ParsePositive(std::string_view text) {
    const auto number = ParseDouble(text);
    // Put as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!number || !(*number > 0 && *number <= kLargestNumber)) return std::nullopt;
    return static_cast<float>(*number);
}

std::string_view Unquoted(std::string_view value) {
    // Both ends must carry the same quote. A lone quote stays, and the value then fails to parse
    // as a number.
    const bool isQuoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// The number after `prefix`, such as " size=".
std::optional<float> NumberAfter(std::string_view tag, std::string_view prefix) {
    // Searches from the back, so the last of several equal attributes counts.
    const size_t start = tag.rfind(prefix);
    if (start == std::string_view::npos) return std::nullopt;
    const std::string_view rest = tag.substr(start + prefix.size());
    // The value ends at a space or a slash, so "size=20/" gives 20.
    return ParsePositive(Unquoted(rest.substr(0, rest.find_first_of(" /"))));
}

/// Keeps one stack for each kind of tag, so tags that overlap still do what was meant.
class OpenTags {
public:
    explicit OpenTags(const StyledUnit& plain) : m_Plain(plain) {}

    /// `tag` is what stands between the brackets. False when it is no tag of ours.
    bool Apply(std::string_view tag) {
        // A value that cannot be parsed opens nothing and returns false, which leaves the whole
        // tag in the text.
        if (tag.starts_with("color=")) return Open(m_Colors, Color::Parse(Unquoted(tag.substr(6))));
        if (tag.starts_with("size=")) return Open(m_Sizes, ParsePositive(Unquoted(tag.substr(5))));
        if (tag == "b") return Open(m_Bolds, std::optional(true));
        if (tag == "i") return Open(m_Italics, std::optional(true));
        if (tag == "/color") return Close(m_Colors);
        if (tag == "/size") return Close(m_Sizes);
        if (tag == "/b") return Close(m_Bolds);
        if (tag == "/i") return Close(m_Italics);
        return false;
    }

    StyledUnit Style(UnitRole role) const {
        StyledUnit unit = m_Plain;
        unit.role = role;
        // The innermost open tag decides, and closing it brings back the one around it.
        if (!m_Colors.empty()) unit.color = Color32(m_Colors.back());
        if (!m_Sizes.empty()) unit.size = m_Sizes.back();
        // Tags can add bold or italic to the plain style but not take it away.
        unit.isBold |= !m_Bolds.empty();
        unit.isItalic |= !m_Italics.empty();
        return unit;
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag with nothing open is no tag, and is shown as it stands.
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    StyledUnit m_Plain;
    std::vector<Color> m_Colors;
    std::vector<float> m_Sizes;
    std::vector<bool> m_Bolds;
    std::vector<bool> m_Italics;
};

/// The number of units from the "<" at the start of `text` to its ">"; 0 when `text` starts with no such pair.
size_t BracketedLength(std::u16string_view text) {
    // The text must not be empty; the loop in ParseRichText sees to that.
    if (text.front() != u'<') return 0;
    // Another "<" or a line's end before the ">" means there is no tag. In "<a<b>" the first
    // bracket gives 0, and the second gives 3.
    const size_t end = text.find_first_of(u"<>\n", 1);
    return end != std::u16string_view::npos && text[end] == u'>' ? end + 1 : 0;
}

StyledUnit PlaceholderOf(std::string_view tag, const OpenTags& open) {
    StyledUnit unit = open.Style(UnitRole::Placeholder);
    // Without a usable size the placeholder takes the one in force, and without a width it is
    // square.
    unit.size = NumberAfter(tag, " size=").value_or(unit.size);
    unit.aspect = NumberAfter(tag, " width=").value_or(1);
    return unit;
}

}  // namespace

std::vector<StyledUnit> ParseRichText(std::u16string_view text, const StyledUnit& plain) {
    OpenTags open(plain);
    std::vector<StyledUnit> units;
    units.reserve(text.size());
    // Each pass adds at least one unit and at most the length of a tag, so the loop ends exactly
    // at the text's length.
    while (units.size() < text.size()) {
        const size_t start = units.size();
        const size_t length = BracketedLength(text.substr(start));
        // Lower case makes tags match in any spelling, and the brackets at both ends are left out.
        const std::string tag = length > 0 ? ToLower(ToUtf8(text.substr(start + 1, length - 2))) : "";
        const bool isQuad = tag.starts_with("quad ");
        if (isQuad) units.push_back(PlaceholderOf(tag, open));
        // Apply changes the stacks, so it runs once for a tag and not at all for a quad.
        if (isQuad || (length > 0 && open.Apply(tag))) {
            // Fills up to the end of the tag, already in the style it has set. "<b>" gives 3 units
            // of markup; "<quad size=20>" gives its placeholder and 13 of markup.
            units.resize(start + length, open.Style(UnitRole::Markup));
        } else {
            units.push_back(open.Style(UnitRole::Character));
        }
    }
    return units;
}

}  // namespace engine
