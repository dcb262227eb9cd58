/*
 * Formats a number by working on its decimal text, so no binary floating-point error enters the
 * rounding. A letter pattern or a picture is first read into a Layout; the digits are then scaled
 * and rounded as one run, split at the decimal point, and dressed with sign, grouping, prefix and
 * suffix.
 */
#include "platform/base/number_format.h"

#include <algorithm>
#include <cctype>

#include "platform/base/error.h"
#include "platform/base/strings.h"

namespace engine {
namespace {

// One letter and at most two digits; anything longer is treated as a picture.
constexpr size_t kLongestLetterPattern = 3;
constexpr size_t kGroupSize = 3;

// The views point into the pattern or at literals, so a layout must not outlive the pattern it was
// read from.
struct Layout {
    size_t minWhole = 1;
    size_t minFraction = 0;
    size_t maxFraction = 0;
    bool isGrouped = false;
    bool isPercent = false;
    std::string_view prefix;
    std::string_view suffix;
};

Layout ReadLetterPattern(std::string_view pattern) {
    const int letter = std::toupper(pattern[0]);
    if (letter != 'F' && letter != 'N' && letter != 'P') throw FormatError("unknown number format \"{0}\"", pattern);
    const size_t decimals = PatternPrecision(pattern, 2);
    return {1, decimals, decimals, letter != 'F', letter == 'P', "", letter == 'P' ? " %" : ""};
}

Layout ReadPicture(std::string_view pattern) {
    const size_t first = pattern.find_first_of("0#.");
    // The caller has already found a 0 or #, so both searches succeed.
    const size_t end = pattern.find_last_of("0#.") + 1;
    const std::string_view picture = pattern.substr(first, end - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // Without a point, `whole` is the entire picture, and the limit makes the fraction empty
    // instead of starting past the end.
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));

    Layout layout;
    layout.minWhole = std::ranges::count(whole, '0');
    // With no 0 in the fraction, npos + 1 wraps to 0. "0.0#" needs one decimal and allows two.
    layout.minFraction = fraction.find_last_of('0') + 1;
    layout.maxFraction = fraction.size();
    layout.isGrouped = Contains(whole, ",");
    layout.isPercent = Contains(pattern, "%");
    layout.prefix = pattern.substr(0, first);
    layout.suffix = pattern.substr(end);
    return layout;
}

// Carries from the right: "199" becomes "200", while "99" grows to "100".
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// The digits of |number| x 10^decimals, rounded to a whole number.
std::string ScaleAndRound(std::string_view magnitude, size_t decimals) {
    const size_t point = std::min(magnitude.find('.'), magnitude.size());
    std::string digits = ReplaceAll(magnitude, ".", "");
    // Cuts or pads to one digit more than wanted, and that digit decides the rounding: "12.345"
    // with 2 decimals keeps "12345", then gives "1235".
    digits.resize(point + decimals + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) Increment(digits);
    return digits;
}

std::string LayOutWhole(std::string digits, const Layout& layout) {
    // Zero loses all its digits here, and `minWhole` puts back what the pattern asks for. So 0.5
    // by "#.##" reads ".5".
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() < layout.minWhole) digits.insert(0, layout.minWhole - digits.size(), '0');
    if (!layout.isGrouped) return digits;
    // Going from the right keeps the positions still to come valid: "1234567" becomes "1234,567",
    // then "1,234,567".
    for (size_t end = digits.size(); end > kGroupSize; end -= kGroupSize) digits.insert(end - kGroupSize, ",");
    return digits;
}

}  // namespace

bool IsLetterPattern(std::string_view pattern) {
    return !pattern.empty() && pattern.size() <= kLongestLetterPattern &&
           std::isalpha(static_cast<unsigned char>(pattern[0])) &&
           pattern.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

size_t PatternPrecision(std::string_view pattern, size_t fallback) {
    return pattern.size() > 1 ? ParseUInt64(pattern.substr(1)).value_or(fallback) : fallback;
}

std::string FormatDecimal(std::string_view digits, std::string_view pattern) {
    const bool isLetter = IsLetterPattern(pattern);
    if (!isLetter && pattern.find_first_of("0#") == std::string_view::npos) return std::string(pattern);
    const Layout layout = isLetter ? ReadLetterPattern(pattern) : ReadPicture(pattern);

    const bool isNegative = digits.starts_with('-');
    // Two more decimals multiply by a hundred: "0.125" by "0.0%" scales to "0125" and reads
    // "12.5%".
    const size_t decimals = layout.maxFraction + (layout.isPercent ? 2 : 0);
    const std::string scaled = ScaleAndRound(digits.substr(isNegative ? 1 : 0), decimals);
    // Counted from the right, since rounding may have added a digit in front.
    const size_t point = scaled.size() - layout.maxFraction;
    std::string fraction = scaled.substr(point);
    fraction.resize(std::max(layout.minFraction, fraction.find_last_not_of('0') + 1));

    // Tested after rounding, so "-0.004" by "F2" reads "0.00" without a sign.
    const bool isZero = scaled.find_first_not_of('0') == std::string::npos;
    std::string text = isNegative && !isZero ? "-" : "";
    text.append(layout.prefix).append(LayOutWhole(scaled.substr(0, point), layout));
    if (!fraction.empty()) text.append(".").append(fraction);
    return text.append(layout.suffix);
}

}  // namespace engine
