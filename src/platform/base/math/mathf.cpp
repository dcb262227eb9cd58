/*
 * Rounds, wraps and eases single numbers. The float-to-int conversions round first and then share
 * TruncateToInt, which guards the cast. The angle functions rest on Repeat, and SmoothDamp hands
 * its work to the shared spring step.
 */
#include "platform/base/math/mathf.h"

#include <algorithm>
#include <functional>

#include "platform/base/math/smoothing.h"

namespace engine::Mathf {

float Round(float value) {
    return std::nearbyint(value);
}

// Takes a double because a float cannot hold the largest int: the bound would round up to
// 2147483648 and the cast would overflow.
int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(Clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    constexpr float kRelativeTolerance = 1e-6F;
    const float tolerance = kRelativeTolerance * std::max(std::abs(a), std::abs(b));
    // The smallest normal float is the floor, since a purely relative tolerance vanishes near
    // zero.
    return std::abs(a - b) <= std::max(tolerance, std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    if (length == 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself, as for a tiny negative value, and that must read 0.
    return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 is 1 past the peak and gives 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    // A negative `maxDelta` moves away from the target.
    return current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    const auto limit = [](float value, float max) { return Clamp(value, -max, max); };
    return DampedStep(current, target, velocity, smoothTime, maxSpeed, deltaTime, limit, std::multiplies<float>());
}

}  // namespace engine::Mathf
