#pragma once

#include <cmath>
#include <limits>

/// Single-precision helpers. Angles are degrees.
namespace engine::Mathf {

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kDeg2Rad = kPi / 180;
inline constexpr float kRad2Deg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Tests the lower bound first, so bounds that cross are allowed.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    if (value < low) return low;
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0F, 1.0F);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0F : -1.0F;
}

/// Halves round to even.
float Round(float value);

/// The conversions to int saturate, and give 0 for not-a-number, where a plain cast is undefined.
int TruncateToInt(double value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

bool Approximately(float a, float b);

/// Wraps `value` into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);

/// One step of a critically damped approach that never overshoots. A step of no time changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace engine::Mathf
