/*
 * Bends the velocity an agent wants around the agents near it, using Detour's adaptive velocity
 * sampling. AvoidOtherAgents picks the closest neighbours, enters them as circles and lets the
 * sampler score candidate velocities. The sampler is shared by all calls, so each call resets it
 * first and two calls must not overlap.
 */
#include "platform/navigation/detour/avoidance.h"

#include <recastnavigation/DetourObstacleAvoidance.h>

#include "platform/base/single.h"
#include "platform/navigation/nav_world.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

// Also the sampler's room for circles, so every neighbour that is kept fits in.
constexpr size_t kMaxNeighbours = 6;
// Two agents of radius 0.5 notice each other when their centres are less than (0.5 + 0.5) * 6 = 6
// metres apart.
constexpr float kSightInRadii = 6;

struct Sampler : dtObstacleAvoidanceQuery {
    // No segments are ever added, so walls play no part in the sampling; the route keeps the agent
    // on the mesh.
    Sampler() { init(kMaxNeighbours, 1); }
};

dtObstacleAvoidanceParams SamplingOf(ObstacleAvoidance quality) {
    // Quality changes only the number of refinement rounds. Each round samples a smaller pattern
    // around the best velocity of the round before.
    const unsigned char refinements = quality == ObstacleAvoidance::HighQuality ? 5 : 2;
    return {.velBias = 0.4F,
            .weightDesVel = 2,
            .weightCurVel = 0.75F,
            .weightSide = 0.75F,
            .weightToi = 2.5F,
            .horizTime = 2.5F,
            .adaptiveDivs = 7,
            .adaptiveRings = 2,
            .adaptiveDepth = refinements};
}

std::vector<const NavMeshAgent*> FindNeighbours(const NavMeshAgent& agent) {
    const auto offsetTo = [&](const NavMeshAgent* other) {
        return other->transform().GetPosition() - agent.transform().GetPosition();
    };
    std::vector<const NavMeshAgent*> neighbours;
    for (const NavMeshAgent* other : Single<NavWorld>().GetAgents()) {
        if (other == &agent) continue;
        const Vector3 offset = offsetTo(other);
        const float sight = (agent.radius + other->radius) * kSightInRadii;
        // Sight is measured flat and height apart from it, so that agents on another floor are
        // ignored: at height 2, one standing 2 metres higher no longer counts.
        const bool isInSight = offset.WithY(0).SqrMagnitude() < sight * sight;
        if (isInSight && std::abs(offset.y) < agent.height) neighbours.push_back(other);
    }
    // Nearest first, so that the cut below drops the farthest.
    std::ranges::sort(neighbours, {}, [&](const NavMeshAgent* other) { return offsetTo(other).SqrMagnitude(); });
    neighbours.resize(std::min(neighbours.size(), kMaxNeighbours));
    return neighbours;
}

}  // namespace

Vector3 AvoidOtherAgents(const NavMeshAgent& agent, Vector3 wanted) {
    // An agent that wants to stand still is not pushed aside by others.
    if (agent.obstacleAvoidance == ObstacleAvoidance::None || wanted == Vector3::Zero()) return wanted;
    const std::vector<const NavMeshAgent*> neighbours = FindNeighbours(agent);
    if (neighbours.empty()) return wanted;

    Sampler& sampler = Single<Sampler>();
    sampler.reset();
    for (const NavMeshAgent* other : neighbours) {
        const Vector3 position = other->transform().GetPosition();
        const Vector3 velocity = other->GetVelocity();
        // Detour asks for the actual and the desired velocity; the actual one serves as both.
        sampler.addCircle(&position.x, other->radius, &velocity.x, &velocity.x);
    }
    const Vector3 position = agent.transform().GetPosition();
    const Vector3 velocity = agent.GetVelocity();
    const dtObstacleAvoidanceParams sampling = SamplingOf(agent.obstacleAvoidance);
    Vector3 result;
    // The wanted speed is the upper bound for the samples, so avoiding does not ask for more speed
    // than was wanted.
    sampler.sampleVelocityAdaptive(&position.x, agent.radius, wanted.Magnitude(), &velocity.x, &wanted.x, &result.x,
                                   &sampling);
    return result.IsFinite() ? result : wanted;
}

}  // namespace engine
