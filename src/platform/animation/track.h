#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"

namespace engine {

/// What a track drives. The first four are a transform's local values.
enum class TrackProperty { Position, Rotation, EulerAngles, Scale, Active, Field };

enum class Interpolation { Step, Linear, Cubic };

/// Where a time lies among the keys of a track.
struct KeyPlace {
    std::size_t next = 0;  // the first key after the time: 0 before the keys, and the count of keys after them
    float share = 0;       // of the way to `next` from the key before it
};

/// The keys of one property of one object. A value has up to four numbers.
struct Track {
    /// Outside the keys, the first or the last value. A rotation is not of unit length yet. The search for the keys
    /// around `time` starts at `nextKey`, which is left at the later of them: played on, a track finds them at once.
    [[gnu::always_inline]] Vector4 Evaluate(float time, std::size_t& nextKey) const {
        return ValueAt(Locate(time, nextKey));
    }
    // The two halves of `Evaluate`: tracks with the same times, as a bone's often are, share one search.
    // Always inline: a pose samples each of its tracks every frame, and a value that a call hands back comes in two
    // halves, which the caller stores and loads whole, and then waits for.
    [[gnu::always_inline]] KeyPlace Locate(float time, std::size_t& nextKey) const;
    /// At a place that `Locate` found in this track or in one with the same times.
    [[gnu::always_inline]] Vector4 ValueAt(const KeyPlace& place) const;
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

private:
    /// The first key after `time`, which lies within the keys. A frame goes on from the key of the last, or the next.
    std::size_t FindNextKey(float time, std::size_t hint) const;
    std::size_t SearchNextKey(float time) const;
    /// Between the key before `nextKey` and that key, `t` of the way.
    Vector4 EvaluateCubic(std::size_t nextKey, float t) const;
};

inline float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

inline std::size_t Track::FindNextKey(float time, std::size_t hint) const {
    for (const std::size_t next : {hint, hint + 1}) {
        if (next > 0 && next < times.size() && times[next - 1] <= time && time < times[next]) return next;
    }
    return SearchNextKey(time);
}

inline KeyPlace Track::Locate(float time, std::size_t& nextKey) const {
    if (!(time > times.front())) return {0};
    if (time >= times.back()) return {times.size()};
    const std::size_t next = nextKey = FindNextKey(time, nextKey);
    return {next, (time - times[next - 1]) / (times[next] - times[next - 1])};
}

inline Vector4 Track::ValueAt(const KeyPlace& place) const {
    const auto [next, t] = place;
    if (next == 0) return values.front();
    if (next == values.size()) return values.back();
    if (interpolation == Interpolation::Step) return values[next - 1];
    if (interpolation == Interpolation::Cubic) return EvaluateCubic(next, t);
    const Vector4& from = values[next - 1];
    const Vector4& to = values[next];
    const bool isLongWayRound = property == TrackProperty::Rotation && Dot(from, to) < 0;
    return from * (1 - t) + to * (isLongWayRound ? -t : t);
}

}  // namespace engine
