#include "platform/animation/track.h"

#include <algorithm>

#include "platform/base/error.h"

namespace engine {
namespace {

bool AreFinite(const std::vector<Vector4>& values) {
    return std::ranges::all_of(values, [](const Vector4& value) { return std::isfinite(Dot(value, value)); });
}

}  // namespace

std::size_t Track::SearchNextKey(float time) const {
    return std::ranges::upper_bound(times, time) - times.begin();
}

Vector4 Track::EvaluateCubic(std::size_t nextKey, float t) const {
    const float span = times[nextKey] - times[nextKey - 1];
    const float rest = 1 - t;
    const float eased = t * t * (3 - 2 * t);
    const Vector4 bend = (outSlopes[nextKey - 1] * rest + inSlopes[nextKey] * -t) * (t * rest * span);
    return values[nextKey - 1] * (1 - eased) + values[nextKey] * eased + bend;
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
