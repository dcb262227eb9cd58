/*
 * Keeps one `in` curve for each family of easings and derives the `out` and `in-out` forms from it
 * by arithmetic on the enum value. Names and curves come from the same table, so its order has to
 * follow that of `Ease`.
 */
#include "platform/tween/ease.h"

#include "platform/base/math/mathf.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158F;
constexpr int kVariants = 3;

/// Four arcs of one parabola, each half as long as the one after it.
float BounceIn(float t) {
    // In elevenths, the arcs run from 3 to 11 and beyond, 7 to 3, 3 to 1 and 1 to 0, counted back
    // from the end. Halving the width quarters the height, so they peak at 1, 1/4, 1/16 and 1/64.
    constexpr float kLastHalfWidth = 4.0F / 11;
    float centre = 1;
    float halfWidth = kLastHalfWidth;
    for (int arc = 0; arc < 3 && t < centre - halfWidth; ++arc) {
        centre -= halfWidth * 1.5F;
        halfWidth /= 2;
    }
    return (halfWidth * halfWidth - (t - centre) * (t - centre)) / (kLastHalfWidth * kLastHalfWidth);
}

/// The other two of a family are its `in` curve turned round, and both joined.
struct Family {
    std::string_view names[kVariants];
    float (*in)(float t);
};

constexpr Family kFamilies[] = {
    {{"SineIn", "SineOut", "SineInOut"}, [](float t) { return 1 - std::cos(t * Mathf::kPi / 2); }},
    {{"QuadIn", "QuadOut", "QuadInOut"}, [](float t) { return t * t; }},
    {{"CubicIn", "CubicOut", "CubicInOut"}, [](float t) { return t * t * t; }},
    {{"QuartIn", "QuartOut", "QuartInOut"}, [](float t) { return t * t * t * t; }},
    {{"QuintIn", "QuintOut", "QuintInOut"}, [](float t) { return t * t * t * t * t; }},
    {{"ExpoIn", "ExpoOut", "ExpoInOut"}, [](float t) { return std::exp2(10 * (t - 1)); }},
    {{"CircIn", "CircOut", "CircInOut"}, [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {{"BackIn", "BackOut", "BackInOut"}, [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
    {{"ElasticIn", "ElasticOut", "ElasticInOut"},
     [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Mathf::kPi / 0.3F); }},
    {{"BounceIn", "BounceOut", "BounceInOut"}, BounceIn},
};

}  // namespace

EnumNames NamesOf(Ease) {
    EnumNames names = {{"Linear", Ease::Linear}};
    for (const Family& family : kFamilies) {
        // The size before adding is the value of the name: 1 for `SineIn`, right after `Linear`.
        for (const std::string_view name : family.names) names.emplace_back(name, names.size());
    }
    return names;
}

float Evaluate(Ease ease, float t) {
    // The ends are settled here because some curves miss them: the exponential one gives 1/1024 at
    // 0.
    if (t <= 0 || t >= 1 || ease <= Ease::Linear || ease > Ease::BounceInOut) return Mathf::Clamp01(t);
    // `QuadOut` is 5, so the index is 4: family 1, variant 1. At 0.25 it gives 1 - 0.75 * 0.75 =
    // 0.4375.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / kVariants].in;
    switch (index % kVariants) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
