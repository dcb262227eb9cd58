#pragma once

#include <algorithm>

namespace engine {

/// The critically damped spring behind every `SmoothDamp`. `limit(v, max)` shortens a value, `dot` multiplies two.
template <class T, class Limit, class Dot>
T DampedStep(T current, T target, T& velocity, float smoothTime, float maxSpeed, float deltaTime, Limit limit,
             Dot dot) {
    constexpr float kShortestSmoothTime = 0.0001F;
    if (deltaTime <= 0) return current;

    smoothTime = std::max(kShortestSmoothTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);  // close to exp(-x)
    const T offset = limit(current - target, maxSpeed * smoothTime);
    const T push = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - push * omega) * decay;

    const T next = current - offset + (offset + push) * decay;
    const bool overshot = dot(target - current, next - target) > 0;
    if (!overshot) return next;
    velocity = T{};
    return target;
}

}  // namespace engine
