/*
 * Evaluates a curve through keys as cubic Hermite pieces. The keys stay sorted by time: the
 * constructor sorts them and AddKey inserts in place, and the binary searches depend on it.
 * Evaluate first wraps the time into the range of the keys, then interpolates between the two
 * around it.
 */
#include "platform/base/math/animation_curve.h"

#include <algorithm>

#include "platform/base/math/mathf.h"

namespace engine {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    // An infinite tangent marks a step: the value holds until the next key.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    // The span is above zero, since Evaluate picks a next key strictly later than the time and a
    // previous one no later than it.
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float fromPart = ((1 + 2 * t) * from.value + t * span * from.outTangent) * rest * rest;
    // With flat tangents, from 0 at time 0 to 10 at time 2, time 0.5 gives t = 0.25 and 2.5 * 10 *
    // 0.0625 = 1.5625.
    const float toPart = ((1 + 2 * rest) * to.value - rest * span * to.inTangent) * t * t;
    return fromPart + toPart;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {
    // Stable, so among keys of one time the last given supplies the value at that time.
    std::ranges::stable_sort(m_Keys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    time = WrapTime(time);
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Keyframe::time);
    if (next == m_Keys.begin()) return next->value;
    if (next == m_Keys.end()) return m_Keys.back().value;
    return Interpolate(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(m_Keys, key.time, {}, &Keyframe::time);
    if (place != m_Keys.end() && place->time == key.time) return -1;
    const auto index = static_cast<int>(place - m_Keys.begin());
    m_Keys.insert(place, key);
    return index;
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value});
    if (index < 0) return index;
    // The new key changes the slopes beside its neighbours too, so their tangents are replaced as
    // well. SmoothTangents ignores an index outside the keys.
    for (int neighbour = index - 1; neighbour <= index + 1; ++neighbour) SmoothTangents(neighbour);
    return index;
}

void AnimationCurve::SmoothTangents(int index) {
    const int last = static_cast<int>(m_Keys.size()) - 1;
    if (index < 0 || index > last || last == 0) return;
    Keyframe& key = m_Keys[index];
    // An end key has one slope, which counts twice. Between slopes 2 and 0 a middle key gets
    // tangent 1.
    const float before = index > 0 ? Slope(m_Keys[index - 1], key) : Slope(key, m_Keys[1]);
    const float after = index < last ? Slope(key, m_Keys[index + 1]) : before;
    key.inTangent = (before + after) / 2;
    key.outTangent = key.inTangent;
}

float AnimationCurve::WrapTime(float time) const {
    const float start = m_Keys.front().time;
    const float length = m_Keys.back().time - start;
    // Both ends count as inside, so a looping curve gives its last key's value at the end time.
    // With keys from 1 to 3, time 3.5 loops to 1.5.
    if (time >= start && time <= start + length) return time;
    switch (time < start ? preWrapMode : postWrapMode) {
        case CurveWrap::Loop: return start + Mathf::Repeat(time - start, length);
        case CurveWrap::PingPong: return start + Mathf::PingPong(time - start, length);
        default: return time;
    }
}

}  // namespace engine
