#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "services/voronoi/events.h"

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
    /// Every vertex: the centres of the circle events met, and the far ends of open edges.
    const std::vector<const CircleEvent*>& GetAllCircleEvents() const { return _allCircleEvents; }
    /// How far out the open edges are closed.
    void SetOpenEdgeLength(float length) { _openEdgeLimit = std::abs(length); }

private:
    struct FloatPair {
        float x;
        float y;
    };
    /// From the top down, and at one height from the left.
    struct FloatComparer {
        bool operator()(FloatPair a, FloatPair b) const { return a.y != b.y ? a.y > b.y : a.x < b.x; }
    };

    void QueueSites();
    void Queue(IEvent& event);
    /// Takes the arc's queued event out of the queue, if it has one.
    void RemoveDisappearEvent(EventTree::LeafNode& arc);
    void HandleSiteEvent(const SiteEvent& event);
    void HandleCircleEvent(CircleEvent& event);
    void FinishUp();
    /// Closes the edge that the breakpoint right of the leaf traces.
    void CloseOpenEdge(const EventTree::LeafNode& leaf);

    Sites& _nodeList;
    std::multimap<FloatPair, IEvent*, FloatComparer> _eventQueue;  // equal keys in order of arrival
    std::vector<const CircleEvent*> _allCircleEvents;
    float _openEdgeLimit = 1000;
    EventTree _eventTree;
    std::deque<SiteEvent> m_SiteEvents;
};

}  // namespace VoronoiVq
