#pragma once

#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/engine.h"

namespace engine {

class NavGraph;
class NavMeshAgent;

/// A point on a mesh.
struct NavPlace {
    NavGraph* graph = nullptr;
    unsigned polygon = 0;
    Vector3 position;
};

/// The enabled meshes and agents. It moves the agents once a frame.
class NavWorld {
public:
    void Add(NavGraph& graph);
    void Remove(NavGraph& graph);
    void Add(NavMeshAgent& agent) { m_Agents.push_back(&agent); }
    void Remove(NavMeshAgent& agent) { std::erase(m_Agents, &agent); }

    std::optional<NavPlace> FindNearest(Vector3 position, float maxDistance) const;
    const std::vector<NavMeshAgent*>& GetAgents() const { return m_Agents; }

private:
    void MoveAgents();

    std::vector<NavGraph*> m_Graphs;
    std::vector<NavMeshAgent*> m_Agents;
    ScopedConnection m_Step = Engine::On(Phase::Navigation).Connect([this] { MoveAgents(); });
};

}  // namespace engine
