/*
 * Finds a place to stroll to by trying random points until one lies close to the navigation mesh.
 */
#include "world/scenes/bases/wandering.h"

#include "platform/base/math/random.h"
#include "platform/navigation/nav_mesh.h"

using namespace engine;

namespace {

constexpr int kAttempts = 30;
constexpr float kSampleDistance = 1;

}  // namespace

Vector3 Wandering::RandomPoint(Vector3 center, float range) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Vector3 candidate = center + Random::InsideUnitSphere() * range;
        // The snap can add kSampleDistance to the range: with range 5 the result may lie up to 6
        // from the center.
        if (const auto hit = NavMesh::SamplePosition(candidate, kSampleDistance)) return hit->position;
    }
    return center;
}
