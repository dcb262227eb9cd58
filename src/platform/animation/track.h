#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"

namespace engine {

/// What a track drives. The first four are a transform's local values.
enum class TrackProperty { Position, Rotation, EulerAngles, Scale, Active, Field };

enum class Interpolation { Step, Linear, Cubic };

/// The keys of one property of one object. A value has up to four numbers.
struct Track {
    /// Outside the keys, the first or the last value. A rotation is not of unit length yet.
    Vector4 Evaluate(float time) const;
    /// Throws unless there are keys, in order of time, and all are finite.
    void Validate() const;

    std::string path;  // from the animated object; empty for that object itself
    TrackProperty property = TrackProperty::Position;

    // For `TrackProperty::Field`: which numbers of which field of which component.
    std::string component;
    std::string field;
    int firstNumber = 0;
    int numberCount = 1;

    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    std::vector<Vector4> values;
    // For `Interpolation::Cubic`, in value per second.
    std::vector<Vector4> inSlopes;
    std::vector<Vector4> outSlopes;
};

inline float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

}  // namespace engine
