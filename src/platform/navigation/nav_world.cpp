/*
 * Keeps the lists of meshes and agents, passes changes of the meshes on to the agents and moves
 * the agents each frame. Neither list owns its entries, so each must be removed before it is
 * destroyed.
 */
#include "platform/navigation/nav_world.h"

#include "platform/navigation/detour/nav_graph.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/scene/time.h"

namespace engine {

void NavWorld::Add(NavGraph& graph) {
    m_Graphs.push_back(&graph);
    for (NavMeshAgent* agent : m_Agents) agent->OnGraphAdded();
}

void NavWorld::Remove(NavGraph& graph) {
    // Erased before the agents are told, so that none can find a place on it again.
    std::erase(m_Graphs, &graph);
    for (NavMeshAgent* agent : m_Agents) agent->OnGraphRemoved(graph);
}

std::optional<NavPlace> NavWorld::FindNearest(Vector3 position, float maxDistance) const {
    std::optional<NavPlace> nearest;
    for (NavGraph* graph : m_Graphs) {
        if (const std::optional<NavPlace> place = graph->FindNearest(position, maxDistance)) {
            nearest = place;
            // The meshes that follow are searched only about as far as the best place so far.
            maxDistance = Vector3::Distance(position, place->position);
        }
    }
    return nearest;
}

void NavWorld::MoveAgents() {
    const float deltaTime = Time::GetDeltaTime();
    if (deltaTime <= 0) return;
    // Runs over a copy, so that agents added or removed meanwhile do not upset the loop; the check
    // skips those gone or disabled by then.
    for (const Ref<NavMeshAgent>& agent : std::vector<Ref<NavMeshAgent>>(m_Agents.begin(), m_Agents.end())) {
        if (agent && agent->IsActiveAndEnabled()) RunGuarded("navigation", [&] { agent->Advance(deltaTime); });
    }
}

}  // namespace engine
