#pragma once

#include <vector>

namespace engine {

/// Tangents are slopes in value per second. An infinite tangent holds the earlier value until the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// What a curve does outside its keys.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A cubic Hermite curve through keys in order of time. Without keys it is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& GetKeys() const { return m_Keys; }
    /// Returns the key's index, or -1 when there is one at that time already.
    int AddKey(Keyframe key);
    /// Adds a key whose tangents, and those of its neighbours, make the curve smooth.
    int AddKey(float time, float value);
    /// Gives the key at `index` the mean slope of the straight lines to its neighbours.
    void SmoothTangents(int index);

    CurveWrap preWrapMode = CurveWrap::Clamp;
    CurveWrap postWrapMode = CurveWrap::Clamp;

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> m_Keys;
};

}  // namespace engine
