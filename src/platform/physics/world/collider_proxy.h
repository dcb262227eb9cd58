#pragma once

#include <vector>

#include "platform/physics/physics.h"
#include "platform/physics/world/solver.h"

namespace engine {

/// An enabled collider in the solver's world.
class ColliderProxy {
public:
    static constexpr int kGroup = btBroadphaseProxy::StaticFilter;

    ColliderProxy(btCollisionWorld& world, Collider& collider);
    ~ColliderProxy();

    /// For an object of `kGroup`.
    static Collider& ColliderOf(const btCollisionObject& object);
    Collider& GetCollider() const { return m_Collider; }

    /// Takes the collider's present place and shape.
    void Refresh();
    /// Whether rigid bodies bump into it.
    void SetSolid(bool solid);
    /// None when the ray misses, or starts inside.
    std::optional<RaycastHit> Cast(const Ray& ray, float length);
    /// In the order of their instance ids.
    std::vector<Collider*> FindOverlapping();

private:
    void Enter();

    btCollisionWorld& m_World;
    Collider& m_Collider;
    Volume m_Volume;
    std::unique_ptr<btCollisionShape> m_Shape;
    btCollisionObject m_Object;
};

}  // namespace engine
