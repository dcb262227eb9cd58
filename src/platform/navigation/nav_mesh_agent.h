#pragma once

#include <memory>
#include <optional>

#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace engine {

class NavGraph;
class NavRoute;

enum class ObstacleAvoidance { None, LowQuality, HighQuality };

EnumNames NamesOf(ObstacleAvoidance);

/// Walks its object over a navigation mesh. Whenever the object is put near a mesh, by whatever means, the agent
/// steps onto it; elsewhere it leaves the object alone.
class NavMeshAgent : public Component {
public:
    static void Describe(Fields<NavMeshAgent>& fields);

    NavMeshAgent();
    ~NavMeshAgent() override;

    bool IsOnNavMesh();
    /// Puts the object there, at rest and without a path. Returns whether that is on a mesh.
    bool Warp(Vector3 position);

    /// Plans the whole path at once. False, with the old path kept, when either end is off the mesh.
    bool SetDestination(Vector3 destination);
    /// The end of the path; without one, where the agent stands.
    Vector3 GetDestination();
    bool HasPath();
    /// Along the path; 0 without one.
    float GetRemainingDistance();
    void ResetPath();

    Vector3 GetVelocity() const { return m_Velocity; }
    /// Holds for the next move, path or none; after that the agent steers or brakes again. Throws unless finite.
    void SetVelocity(Vector3 velocity);

    float speed = 3.5F;
    float acceleration = 8;
    float angularSpeed = 120;  // degrees per second
    float stoppingDistance = 0;
    float radius = 0.5F;  // towards other agents; the distance kept from walls is baked
    float height = 2;
    ObstacleAvoidance obstacleAvoidance = ObstacleAvoidance::HighQuality;
    bool updateRotation = true;
    bool isStopped = false;  // brakes, and keeps its path

private:
    friend class NavWorld;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnGraphAdded();
    void OnGraphRemoved(const NavGraph& graph);

    /// Finds its place on a mesh again if something else has moved the object, and keeps its destination.
    void FollowTransform();
    void Advance(float deltaTime);
    Vector3 WantedVelocity() const;
    void Move(float deltaTime);
    void Turn(float deltaTime);
    void PlaceObject();

    std::unique_ptr<NavRoute> m_Route;      // none while off the mesh
    std::optional<Vector3> m_LastPosition;  // where the object was when the agent last looked or moved it
    Vector3 m_Velocity;
    bool m_IsVelocityGiven = false;
};

}  // namespace engine
