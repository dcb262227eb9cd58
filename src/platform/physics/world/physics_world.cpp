/*
 * Runs the physics step and the casts over the solver's copies of the enabled components. Changed
 * colliders are only noted by id, and brought up to date in one go before anything reads them. A
 * step first moves the free bodies, then refreshes the colliders that moved with them, and last
 * looks for trigger overlaps, which therefore reflect the new positions. Casts refresh too, so
 * they see changes made between steps.
 */
#include "platform/physics/world/physics_world.h"

#include "platform/physics/world/collider_proxy.h"
#include "platform/physics/world/simulated_body.h"
#include "platform/scene/time.h"

namespace engine {
namespace {

// A longer ray would lose more than a millimetre to rounding.
constexpr float kLongestCast = 10000;

/// Gathers the colliders whose bounds a ray crosses, and declines Bullet's own test of each.
struct CollidersOnTheWay : btCollisionWorld::RayResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Rigid bodies are in the same broadphase but in another group, and have no collider to
        // report.
        if (proxy->m_collisionFilterGroup == ColliderProxy::kGroup) {
            found.push_back(&ColliderProxy::ColliderOf(*static_cast<btCollisionObject*>(proxy->m_clientObject)));
        }
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1; }

    mutable std::vector<const Collider*> found;
};

}  // namespace

PhysicsWorld::PhysicsWorld() : m_Solver(std::make_unique<Solver>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    m_Colliders[collider.GetInstanceID()] = std::make_unique<ColliderProxy>(m_Solver->world, collider);
}

void PhysicsWorld::Remove(const Collider& collider) {
    m_Colliders.erase(collider.GetInstanceID());
}

void PhysicsWorld::MarkStale(const Collider& collider) {
    // Ids rather than pointers are kept, so a collider removed before the refresh leaves nothing
    // dangling.
    if (std::ranges::count(m_StaleColliders, collider.GetInstanceID()) > 0) return;
    m_StaleColliders.push_back(collider.GetInstanceID());
}

void PhysicsWorld::Add(Rigidbody& body) {
    m_Bodies[body.GetInstanceID()] = std::make_unique<SimulatedBody>(m_Solver->world, body);
}

void PhysicsWorld::Remove(const Rigidbody& body) {
    m_Bodies.erase(body.GetInstanceID());
}

std::vector<RaycastHit> PhysicsWorld::Cast(const Ray& ray, float maxDistance, LayerMask layers) {
    // The default distance is infinite, which would give the ray no usable end.
    const float length = std::min(maxDistance, kLongestCast);
    const Vector3 end = ray.GetPoint(length);
    // Also catches a NaN distance, a ray without direction, and an origin so far out that adding
    // the length changes nothing.
    if (length <= 0 || !end.IsFinite() || end == ray.origin) return {};
    RefreshStaleColliders();

    CollidersOnTheWay candidates;
    m_Solver->world.rayTest(ToBullet(ray.origin), ToBullet(end), candidates);
    std::vector<RaycastHit> hits;
    for (const Collider* collider : candidates.found) {
        if (!layers.Has(collider->gameObject().GetLayer())) continue;
        // The bounds only narrowed the choice; the proxy tests the real shape.
        if (const auto hit = m_Colliders.at(collider->GetInstanceID())->Cast(ray, length)) hits.push_back(*hit);
    }
    return hits;
}

void PhysicsWorld::Step() {
    MoveBodies();
    RefreshStaleColliders();
    m_Triggers.Report(FindTriggerOverlaps());
}

void PhysicsWorld::RefreshStaleColliders() {
    // The list is emptied before the loop, so a mark made during it would wait for the next
    // refresh.
    for (const int id : std::exchange(m_StaleColliders, {})) {
        if (const auto found = m_Colliders.find(id); found != m_Colliders.end()) found->second->Refresh();
    }
}

void PhysicsWorld::MoveBodies() {
    bool isAnyFree = false;
    // `|=` does not short-circuit, so `Prepare` runs for every body even after a free one is
    // found.
    for (const auto& [id, body] : m_Bodies) isAnyFree |= body->Prepare();
    if (!isAnyFree) return;

    RefreshStaleColliders();
    // Decided anew before each simulation, since bodies can be switched or reparented. Colliders
    // carried by a free body must not be solid, or the body would bump into its own parts.
    for (const auto& [id, proxy] : m_Colliders) proxy->SetSolid(SimulatedBody::IsObstacle(proxy->GetCollider()));
    // With no substeps Bullet advances once by exactly the time given, instead of dividing it into
    // steps of its own.
    constexpr int kNoSubsteps = 0;
    m_Solver->world.stepSimulation(Time::GetFixedDeltaTime(), kNoSubsteps);
    // `WriteBack` throws on a velocity that is not finite, so each body is guarded separately.
    for (const auto& [id, body] : m_Bodies) RunGuarded("rigid body", [&] { body->WriteBack(); });
}

std::vector<Overlap> PhysicsWorld::FindTriggerOverlaps() const {
    std::vector<Overlap> overlaps;
    for (const auto& [id, proxy] : m_Colliders) {
        Collider& own = proxy->GetCollider();
        if (!TriggerTracker::HasHandler(own.gameObject())) continue;
        for (Collider* other : proxy->FindOverlapping()) {
            // Two objects with handlers yield the pair twice, once from each side.
            const bool isReported = (own.isTrigger || other->isTrigger) && &other->gameObject() != &own.gameObject();
            if (isReported) overlaps.push_back({own, other});
        }
    }
    return overlaps;
}

}  // namespace engine
