#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "services/voronoi/event_tree.h"

namespace VoronoiVq {

/// Builds the Voronoi diagram of a list of sites, with a line that sweeps from the top down.
class VoronoiGenerator {
public:
    using Sites = std::vector<std::shared_ptr<VectorNode>>;

    /// Keeps the caller's list, which must outlive it, and removes repeated positions from that. It does not build.
    explicit VoronoiGenerator(Sites& nodeList);

    void CreateDiagram();
    /// Builds afresh from where the sites are now. The half-edges and vertices of the last build are gone.
    void Rebuild();

    Sites& GetNodes() const { return _nodeList; }
    const std::vector<const CircleEvent*>& GetAllCircleEvents() const { return _allCircleEvents; }
    /// How far down an open vertical edge reaches.
    void SetOpenEdgeLength(float length) { _openEdgeLimit = std::abs(length); }

private:
    struct FloatPair {
        double x;
        double y;
    };
    /// From the top down, and at one height from the left.
    struct FloatComparer {
        bool operator()(FloatPair a, FloatPair b) const { return a.y != b.y ? a.y > b.y : a.x < b.x; }
    };

    void QueueSites();
    void Queue(IEvent& event);
    void HandleSiteEvent(const SiteEvent& event);
    void HandleCircleEvent(const CircleEvent& event);
    /// Drops the event in which the arc was to vanish, and queues the one that its neighbours now give it.
    void RenewDisappearEvent(LeafNode& arc);
    void FinishUp();
    void CloseOpenEdge(HalfEdge& edge);
    void EndAt(HalfEdge& edge, double x, double y);

    Sites& _nodeList;
    std::multimap<FloatPair, IEvent*, FloatComparer> _eventQueue;  // equal keys in order of arrival
    std::vector<const CircleEvent*> _allCircleEvents;
    float _openEdgeLimit = 1000;
    EventTree _eventTree;
    std::deque<SiteEvent> m_SiteEvents;
    std::deque<CircleEvent> m_CircleEvents;
};

}  // namespace VoronoiVq
