/*
 * Steers an object over a navigation mesh. NavWorld calls Advance, which chooses a velocity, turns
 * the object and moves it along the route; PlaceObject then writes the route's position to the
 * transform. Queries go through IsOnNavMesh first, which finds a new place on a mesh if the object
 * has been moved from outside. m_LastPosition is what tells such moves from the agent's own.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include "platform/base/error.h"
#include "platform/base/single.h"
#include "platform/navigation/detour/avoidance.h"
#include "platform/navigation/detour/nav_route.h"
#include "platform/scene/component_type.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

const RegisterComponent<NavMeshAgent> kNavMeshAgentType("NavMeshAgent");

// How far from a mesh an agent or its destination may be and still count as on it.
constexpr float kReach = 1.5F;
// Braking is planned with this share of the acceleration, which leaves the rest for steering.
constexpr float kBrakingShare = 0.8F;
// The agent never plans to go slower than this share of its speed, so that it does arrive.
constexpr float kCreepShare = 0.1F;
constexpr float kArrivalDistance = 0.01F;
constexpr Vector3 kLongestStep = {100, 0, 100};

}  // namespace

EnumNames NamesOf(ObstacleAvoidance) {
    using enum ObstacleAvoidance;
    return {{"None", None}, {"LowQuality", LowQuality}, {"HighQuality", HighQuality}};
}

void NavMeshAgent::Describe(Fields<NavMeshAgent>& fields) {
    fields.Add("speed", &NavMeshAgent::speed)
        .Add("acceleration", &NavMeshAgent::acceleration)
        .Add("angularSpeed", &NavMeshAgent::angularSpeed)
        .Add("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Add("radius", &NavMeshAgent::radius)
        .Add("height", &NavMeshAgent::height)
        .Add("obstacleAvoidance", &NavMeshAgent::obstacleAvoidance)
        .Add("updateRotation", &NavMeshAgent::updateRotation);
}

// Defined here because destroying the unique_ptr needs the full NavRoute, which the header only
// declares.
NavMeshAgent::NavMeshAgent() = default;

NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::IsOnNavMesh() {
    FollowTransform();
    return m_Route != nullptr;
}

bool NavMeshAgent::Warp(Vector3 position) {
    transform().SetPosition(position);
    // With the route gone, FollowTransform finds no old goal to plan to again. Forgetting the last
    // position makes it search even if the object was already there.
    m_Route.reset();
    m_LastPosition.reset();
    m_Velocity = {};
    return IsOnNavMesh();
}

bool NavMeshAgent::SetDestination(Vector3 destination) {
    if (!IsOnNavMesh()) return false;
    // Only the mesh the agent stands on is searched, since a route cannot cross from one graph to
    // another.
    const std::optional<NavPlace> goal = m_Route->GetGraph().FindNearest(destination, kReach);
    if (goal) m_Route->PlanTo(*goal);
    return goal.has_value();
}

Vector3 NavMeshAgent::GetDestination() {
    return HasPath() ? m_Route->GetGoal() : transform().GetPosition();
}

bool NavMeshAgent::HasPath() {
    return IsOnNavMesh() && m_Route->HasGoal();
}

float NavMeshAgent::GetRemainingDistance() {
    return HasPath() ? m_Route->GetRemainingDistance() : 0;
}

void NavMeshAgent::ResetPath() {
    if (m_Route) m_Route->DropGoal();
}

void NavMeshAgent::SetVelocity(Vector3 velocity) {
    if (!velocity.IsFinite()) throw Error("the velocity of {0} must be finite", GetName());
    m_Velocity = velocity.WithY(0);
    // Lets the next Advance skip steering, avoidance and the limit on acceleration, once.
    m_IsVelocityGiven = true;
}

void NavMeshAgent::OnEnabled() {
    Single<NavWorld>().Add(*this);
}

void NavMeshAgent::OnDisabled() {
    Single<NavWorld>().Remove(*this);
    // A disabled agent is no longer told when a graph is removed, so it must not keep a route that
    // refers to one.
    m_Route.reset();
    m_LastPosition.reset();
    m_Velocity = {};
}

void NavMeshAgent::OnGraphAdded() {
    // An agent off the mesh would not search again while its object stays put; this makes it look
    // at the new mesh. One that has a route stays on it.
    if (!m_Route) m_LastPosition.reset();
}

void NavMeshAgent::OnGraphRemoved(const NavGraph& graph) {
    // The route refers to the graph and must go before the graph does. Its goal is lost with it.
    if (m_Route && &m_Route->GetGraph() == &graph) m_Route.reset();
    OnGraphAdded();  // another mesh may lie at the same place
}

void NavMeshAgent::FollowTransform() {
    const Vector3 position = transform().GetPosition();
    if (!IsActiveAndEnabled() || m_LastPosition == position) return;
    // Noted before the search, so that a failed search is not repeated until the object moves or
    // the meshes change.
    m_LastPosition = position;

    // Leaves m_Route empty, which is the right state if no place is found, and keeps the old goal
    // at hand.
    const std::unique_ptr<NavRoute> old = std::move(m_Route);
    const std::optional<NavPlace> place = Single<NavWorld>().FindNearest(position, kReach);
    if (!place) return;
    m_Route = std::make_unique<NavRoute>(*place);
    PlaceObject();
    // SetDestination comes back into this method, but PlaceObject has just noted the position, so
    // the inner call returns at once.
    if (old && old->HasGoal()) SetDestination(old->GetGoal());
}

void NavMeshAgent::Advance(float deltaTime) {
    // Cleared before the mesh check, so that a velocity given off the mesh does not take effect
    // later.
    const bool isVelocityGiven = std::exchange(m_IsVelocityGiven, false);
    if (!IsOnNavMesh()) {
        m_Velocity = {};
        return;
    }
    if (!isVelocityGiven) {
        const Vector3 wanted = AvoidOtherAgents(*this, WantedVelocity());
        // A negative acceleration counts as 0 and leaves the velocity unchanged. At 8 and a frame
        // of 1/60 second, the velocity changes by at most 0.13 metres per second.
        m_Velocity = Vector3::MoveTowards(m_Velocity, wanted, std::max(acceleration, 0.0F) * deltaTime);
    }
    if (!m_Velocity.IsFinite()) m_Velocity = {};
    // Must come before Turn, as a zero velocity has no direction to face.
    if (m_Velocity == Vector3::Zero()) return;
    if (updateRotation) Turn(deltaTime);
    Move(deltaTime);
}

Vector3 NavMeshAgent::WantedVelocity() const {
    const float way = m_Route->GetRemainingDistance() - std::max(stoppingDistance, 0.0F);
    if (isStopped || !m_Route->HasGoal() || way <= 0 || speed <= 0) return {};
    // The speed from which the agent can still brake within the way left, v = sqrt(2 * a * d).
    // With acceleration 8 and 0.5 metres to go it is sqrt(2 * 0.8 * 8 * 0.5) = 2.5; at speed 3.5,
    // braking starts about 0.96 metres before the end.
    const float brakingSpeed = std::sqrt(2 * kBrakingShare * std::max(acceleration, 0.0F) * way);
    const Vector3 heading = (m_Route->GetNextCorner() - m_Route->GetPosition()).WithY(0).Normalized();
    return heading * Mathf::Clamp(brakingSpeed, kCreepShare * speed, speed);
}

void NavMeshAgent::Move(float deltaTime) {
    // Limits each axis by itself. The limit for y is 0, so the step is flat and the height comes
    // from the mesh.
    const Vector3 step = Vector3::Max(-kLongestStep, Vector3::Min(m_Velocity * deltaTime, kLongestStep));
    const bool isFollowing = m_Route->HasGoal() && !isStopped;
    // A step that would reach or pass the goal ends exactly on it; otherwise the agent could
    // overshoot and turn back again and again. A stopped agent only rolls out and keeps its path.
    if (isFollowing && m_Route->GetRemainingDistance() <= step.Magnitude() + kArrivalDistance) {
        m_Route->MoveTowards(m_Route->GetGoal());
        m_Route->DropGoal();
        m_Velocity = {};
    } else {
        m_Route->MoveTowards(m_Route->GetPosition() + step);
    }
    PlaceObject();
}

void NavMeshAgent::Turn(float deltaTime) {
    if (!(angularSpeed > 0)) return;
    const Quaternion facing = Quaternion::LookRotation(m_Velocity);
    // At 120 degrees per second and a frame of 1/60 second, this turns by at most 2 degrees.
    transform().SetRotation(Quaternion::RotateTowards(transform().GetRotation(), facing, angularSpeed * deltaTime));
}

void NavMeshAgent::PlaceObject() {
    transform().SetPosition(m_Route->GetPosition());
    // Were the route's own position stored, a rounding difference would look like a move from
    // outside, and the agent would plan anew.
    m_LastPosition = transform().GetPosition();  // as rounded by the parents
}

}  // namespace engine
