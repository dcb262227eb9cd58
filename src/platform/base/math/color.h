/*
 * Holds a colour as floats for arithmetic and as bytes for compact storage. The float operators
 * treat alpha like the other channels and do not clamp, so results may leave the range 0 to 1
 * until the conversion to Color32 clamps them. Going back through ToColor needs no rounding to
 * bytes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // A default colour is therefore transparent black, while the constructor below makes a colour
    // opaque when alpha is left out.
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color Clear() { return {}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Gray() { return {0.5F, 0.5F, 0.5F}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 1, 0}; }
    static constexpr Color Cyan() { return {0, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1}; }

    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Alpha is scaled too: white times 0.5 is half transparent. WithAlpha can put the old alpha
    // back.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Compares the floats exactly, so colours that differ by a rounding error are unequal.
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // A `t` outside 0 to 1 runs past the ends: from 0.2 to 0.6 at 2 gives 1.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static Color Lerp(Color from, Color to, float t);
};

/// Eight bits a channel, as vertices and pixels hold it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    // Explicit because it loses precision and clamps.
    explicit Color32(Color color);

    // 255 becomes exactly 1, and each byte survives the trip to float and back.
    constexpr Color ToColor() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
