#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/physics/world/trigger_tracker.h"
#include "platform/scene/engine.h"

namespace engine {

class ColliderProxy;
class Rigidbody;
class SimulatedBody;
struct Solver;

/// Mirrors the enabled colliders and rigid bodies in the solver, and runs the physics step.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    /// The collider has moved or changed its shape.
    void MarkStale(const Collider& collider);
    void Add(Rigidbody& body);
    void Remove(const Rigidbody& body);

    std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, LayerMask layers);

private:
    void Step();
    void RefreshStaleColliders();
    void MoveBodies();
    std::vector<Overlap> FindTriggerOverlaps() const;

    std::unique_ptr<Solver> m_Solver;
    // By instance id, so that every run reports in the same order.
    std::map<int, std::unique_ptr<ColliderProxy>> m_Colliders;
    std::map<int, std::unique_ptr<SimulatedBody>> m_Bodies;
    std::vector<int> m_StaleColliders;
    TriggerTracker m_Triggers;
    ScopedConnection m_Step = Engine::On(Phase::Physics).Connect([this] { Step(); });
};

}  // namespace engine
