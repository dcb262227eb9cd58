/*
 * Keeps the corridor of polygons that leads an agent over one mesh to its goal. PlanTo lays the
 * corridor and MoveTowards shifts its start; with a goal, both end in Measure, which refreshes the
 * next corner and the remaining distance. The route only refers to its graph, so the graph must
 * outlive it.
 */
#include "platform/navigation/detour/nav_route.h"

namespace engine {
namespace {

constexpr int kMaxPolygons = 512;
constexpr int kMaxCorners = 64;
constexpr float kShortcutRange = 30;

}  // namespace

NavRoute::NavRoute(const NavPlace& start) : m_Graph(*start.graph) {
    m_Corridor.init(kMaxPolygons + 1);  // the corridor wants one to spare
    m_Corridor.reset(start.polygon, &start.position.x);
}

void NavRoute::PlanTo(const NavPlace& goal) {
    dtPolyRef polygons[kMaxPolygons];
    int count = 0;
    m_Graph.query.findPath(m_Corridor.getFirstPoly(), goal.polygon, m_Corridor.getPos(), &goal.position.x,
                           &m_Graph.filter, polygons, &count, kMaxPolygons);
    // With no polygon to walk on, an older goal is given up as well.
    if (count == 0) return DropGoal();

    Vector3 end = goal.position;
    // When the search stops short of the goal, its last polygon is not the goal's, so the end
    // moves to the point of that polygon closest to the goal.
    m_Graph.query.closestPointOnPoly(polygons[count - 1], &goal.position.x, &end.x, nullptr);
    m_Corridor.setCorridor(&end.x, polygons, count);
    m_HasGoal = true;
    Measure();
}

void NavRoute::DropGoal() {
    const Vector3 position = GetPosition();
    m_Corridor.reset(m_Corridor.getFirstPoly(), &position.x);
    m_HasGoal = false;
    m_RemainingDistance = 0;
}

void NavRoute::MoveTowards(Vector3 position) {
    m_Corridor.movePosition(&position.x, &m_Graph.query, &m_Graph.filter);
    // Without a goal, the corridor is reset to the polygon underfoot, so that its target moves
    // along with the agent.
    m_HasGoal ? Measure() : DropGoal();
}

void NavRoute::Measure() {
    Vector3 corners[kMaxCorners];
    unsigned char flags[kMaxCorners];
    dtPolyRef polygons[kMaxCorners];
    const int count =
        m_Corridor.findCorners(&corners[0].x, flags, polygons, kMaxCorners, &m_Graph.query, &m_Graph.filter);
    // No corner is left once the agent is practically at the goal.
    m_NextCorner = count > 0 ? corners[0] : GetGoal();

    Vector3 from = GetPosition();
    m_RemainingDistance = 0;
    for (const Vector3& corner : std::span(corners, count)) {
        // The exchange returns the previous point and moves on to this one: corners 3 metres ahead
        // and 4 metres after that add up to 7.
        m_RemainingDistance += Vector3::Distance(std::exchange(from, corner), corner);
    }
    // Covers what lies behind the last corner found, as a straight flat line. It matters when the
    // way has more corners than fit in the array.
    m_RemainingDistance += (GetGoal() - from).WithY(0).Magnitude();

    // The search goes by polygons and may bend where the way is in fact clear.
    if (count > 1) m_Corridor.optimizePathVisibility(&corners[1].x, kShortcutRange, &m_Graph.query, &m_Graph.filter);
}

}  // namespace engine
