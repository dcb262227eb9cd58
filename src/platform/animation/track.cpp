#include "platform/animation/track.h"

#include <algorithm>

#include "platform/base/error.h"

namespace engine {
namespace {

bool AreFinite(const std::vector<Vector4>& values) {
    return std::ranges::all_of(values, [](const Vector4& value) { return std::isfinite(Dot(value, value)); });
}

}  // namespace

Vector4 Track::Evaluate(float time) const {
    if (!(time > times.front())) return values.front();
    if (time >= times.back()) return values.back();
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    const Vector4& from = values[next - 1];
    const Vector4& to = values[next];
    if (interpolation == Interpolation::Step) return from;

    const float span = times[next] - times[next - 1];
    const float t = (time - times[next - 1]) / span;
    const float rest = 1 - t;
    if (interpolation == Interpolation::Linear) {
        const bool isLongWayRound = property == TrackProperty::Rotation && Dot(from, to) < 0;
        return from * rest + to * (isLongWayRound ? -t : t);
    }
    const float eased = t * t * (3 - 2 * t);
    const Vector4 bend = (outSlopes[next - 1] * rest + inSlopes[next] * -t) * (t * rest * span);
    return from * (1 - eased) + to * eased + bend;
}

void Track::Validate() const {
    const size_t slopeCount = interpolation == Interpolation::Cubic ? times.size() : 0;
    if (times.empty()) throw Error("a track needs at least one key");
    if (values.size() != times.size() || inSlopes.size() != slopeCount || outSlopes.size() != slopeCount) {
        throw Error("a track needs a value for each key");
    }
    const bool areTimesUsable = std::ranges::all_of(times, [](float time) { return std::isfinite(time) && time >= 0; });
    if (!areTimesUsable || !std::ranges::is_sorted(times)) throw Error("a track's times must rise from 0");
    if (!AreFinite(values) || !AreFinite(inSlopes) || !AreFinite(outSlopes)) {
        throw Error("a track's values must be finite");
    }
}

}  // namespace engine
