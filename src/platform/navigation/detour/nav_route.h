#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "platform/navigation/detour/nav_graph.h"

namespace engine {

/// An agent's place on a mesh, and the way from there to its goal if it has one.
class NavRoute {
public:
    explicit NavRoute(const NavPlace& start);

    NavGraph& GetGraph() const { return m_Graph; }
    Vector3 GetPosition() const { return FromDetour(m_Corridor.getPos()); }
    bool HasGoal() const { return m_HasGoal; }
    Vector3 GetGoal() const { return FromDetour(m_Corridor.getTarget()); }
    /// The next point where the way bends, or the goal.
    Vector3 GetNextCorner() const { return m_NextCorner; }
    float GetRemainingDistance() const { return m_RemainingDistance; }

    /// Where `goal` cannot be reached, the way leads as near to it as it can.
    void PlanTo(const NavPlace& goal);
    void DropGoal();
    /// Slides along the mesh's edges and follows its height.
    void MoveTowards(Vector3 position);

private:
    void Measure();

    NavGraph& m_Graph;
    dtPathCorridor m_Corridor;
    bool m_HasGoal = false;
    Vector3 m_NextCorner;
    float m_RemainingDistance = 0;
};

}  // namespace engine
