#pragma once

#include "platform/navigation/nav_mesh_agent.h"

namespace engine {

/// The velocity nearest to `wanted` that keeps the agent clear of the agents around it.
Vector3 AvoidOtherAgents(const NavMeshAgent& agent, Vector3 wanted);

}  // namespace engine
