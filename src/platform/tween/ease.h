#pragma once

#include "platform/base/enum_names.h"

namespace engine {

// clang-format off
/// How a tween's progress follows time. After `Linear` they come in threes: slow at the start, at the end, at both.
enum class Ease {
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};
// clang-format on

EnumNames NamesOf(Ease);

/// Exactly 0 at 0 and 1 at 1; between them some overshoot. A value that is no `Ease` is linear.
float Evaluate(Ease ease, float t);

}  // namespace engine
