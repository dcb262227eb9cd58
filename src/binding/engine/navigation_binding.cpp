/*
 * Binds path finding for scripts: queries on the navigation mesh, the surface that carries mesh
 * data, and the agent that moves over it. Queries go through the static NavMesh functions, while
 * surfaces and agents are components.
 */
#include "binding/binding.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_surface.h"

using namespace engine;

namespace {

/// Scripts get a flag, then the hit or nil.
auto SamplePosition(Vector3 position, float maxDistance, int areaMask) {
    // Named because it is used twice, once for the flag and once as the second result. A hit gives
    // true and the hit; a miss gives false and nil, so a script can test the first result alone.
    const std::optional<NavMeshHit> hit = NavMesh::SamplePosition(position, maxDistance, areaMask);
    return std::pair(hit.has_value(), hit);
}

void BindNavMesh(script::Module& module) {
    // A call without a mask searches with kAllAreas, the same value that scripts can name as
    // AllAreas.
    module.Library("OrvoEngine.Navigation.NavMesh")
        .Constant("AllAreas", NavMesh::kAllAreas)
        .Function("SamplePosition", SamplePosition)
        .Defaults(NavMesh::kAllAreas);
    module.Class<NavMeshHit>("OrvoEngine.Navigation.NavMeshHit")
        .ReadOnly("position", &NavMeshHit::position)
        .ReadOnly("distance", &NavMeshHit::distance);
    // Has no members for scripts, which can still pass the data from one surface to another.
    module.Class<NavMeshData, Asset>("OrvoEngine.Navigation.NavMeshData");
    module.Class<NavMeshSurface, Component>("OrvoEngine.Navigation.NavMeshSurface")
        .Property("data", &NavMeshSurface::GetData, &NavMeshSurface::SetData);
}

void BindAgent(script::Module& module) {
    module.Enum<ObstacleAvoidance>("OrvoEngine.Navigation.ObstacleAvoidance");
    // SetDestination is bound twice: as the setter of destination, and as a method for scripts
    // that want its result, which an assignment cannot give. The property remainingDistance has no
    // setter.
    module.Class<NavMeshAgent, Component>("OrvoEngine.Navigation.NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("obstacleAvoidance", &NavMeshAgent::obstacleAvoidance)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Property("velocity", &NavMeshAgent::GetVelocity, &NavMeshAgent::SetVelocity)
        .Property("destination", &NavMeshAgent::GetDestination, &NavMeshAgent::SetDestination)
        .Property("remainingDistance", &NavMeshAgent::GetRemainingDistance)
        .Property("hasPath", &NavMeshAgent::HasPath)
        .Property("isOnNavMesh", &NavMeshAgent::IsOnNavMesh)
        .Method("SetDestination", &NavMeshAgent::SetDestination)
        .Method("ResetPath", &NavMeshAgent::ResetPath)
        .Method("Warp", &NavMeshAgent::Warp);
}

const RegisterBinding kNavMeshBinding(BindNavMesh);
const RegisterBinding kAgentBinding(BindAgent);

}  // namespace
