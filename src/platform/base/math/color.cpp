/*
 * Turns text into colours, and float colours into bytes. Parse either strips a '#' or looks a name
 * up in its table, and both ways end in ParseHex, so bad digits and unknown names alike come back
 * as no value.
 */
#include "platform/base/math/color.h"

#include <charconv>
#include <map>

#include "platform/base/math/mathf.h"
#include "platform/base/strings.h"

namespace engine {
namespace {

// Clamping first makes channels out of range saturate instead of wrapping; 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255));
}

std::optional<Color> ParseHex(std::string_view digits) {
    // "f00" is three channels of one digit, "ff0000" three of two; five or seven digits fail the
    // remainder test below.
    const size_t width = digits.size() <= 4 ? 1 : 2;
    const size_t count = digits.size() / width;
    if (digits.size() % width != 0 || count < 3 || count > 4) return std::nullopt;

    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so an early end means bad
        // input.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // Dividing by 15 makes "f" equal "ff", and "8" equal "88".
        channels[i] = static_cast<float>(value) / (width == 1 ? 15 : 255);
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    static const std::map<std::string, std::string_view> kNames = {
        {"aqua", "0ff"},      {"black", "000"},    {"blue", "00f"},         {"brown", "a52a2a"}, {"cyan", "0ff"},
        {"gray", "808080"},   {"green", "008000"}, {"grey", "808080"},      {"lime", "0f0"},     {"magenta", "f0f"},
        {"maroon", "800000"}, {"navy", "000080"},  {"lightblue", "add8e6"}, {"olive", "808000"}, {"orange", "ffa500"},
        {"purple", "800080"}, {"red", "f00"},      {"silver", "c0c0c0"},    {"teal", "008080"},  {"white", "fff"},
        {"yellow", "ff0"}};
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    const auto named = kNames.find(ToLower(text));
    return named == kNames.end() ? std::nullopt : ParseHex(named->second);
}

Color Color::Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color32::Color32(Color color) : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

}  // namespace engine
