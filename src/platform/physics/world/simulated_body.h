#pragma once

#include <vector>

#include "platform/physics/colliders/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world/solver.h"

namespace engine {

/// An enabled rigid body. It is in the solver's world only while it is free to move.
class SimulatedBody {
public:
    SimulatedBody(btDynamicsWorld& world, Rigidbody& body) : m_World(world), m_Body(body) {}
    ~SimulatedBody() { Leave(); }

    /// True for a solid collider that no free body carries.
    static bool IsObstacle(const Collider& collider);

    /// Hands the component's state to the solver. Returns whether the body is free.
    bool Prepare();
    /// Hands the solver's result to the component and its transform.
    void WriteBack();

private:
    static bool IsFree(const Rigidbody& body);
    /// The carried colliders' volumes, relative to the body's position and rotation.
    std::vector<Volume> CollectParts() const;
    void Enter(std::vector<Volume> parts);
    void Leave();
    void ApplySettings();

    btDynamicsWorld& m_World;
    Rigidbody& m_Body;
    std::vector<Volume> m_Parts;
    std::vector<std::unique_ptr<btCollisionShape>> m_PartShapes;
    std::unique_ptr<btCompoundShape> m_Shape;
    std::unique_ptr<btRigidBody> m_Object;
};

}  // namespace engine
