#pragma once

#include "services/voronoi/tree_nodes.h"

namespace VoronoiVq {

/// The sweep line reaches a site.
class SiteEvent : public IEvent {
public:
    explicit SiteEvent(VectorNode& vector) : _vector(&vector) {}

    double X() const override { return _vector->x(); }
    double Y() const override { return _vector->y(); }
    double GetDistanceToLine() const override { return Y(); }
    VectorNode& GetNode() const { return *_vector; }

private:
    VectorNode* _vector;
};

/// The sweep line leaves the circle through three neighbouring arcs' sites, and the middle arc vanishes at its centre.
class CircleEvent : public IEvent {
public:
    /// A bare vertex.
    CircleEvent(double x, double y) : _X(x), _Y(y) {}
    /// For an arc whose breakpoints converge.
    explicit CircleEvent(LeafNode& center);

    /// Whether the arc has two neighbours, and its ends move towards each other.
    static bool DoBreakpointsConverge(const LeafNode& center);

    double X() const override { return _X; }
    double Y() const override { return _Y; }
    double GetDistanceToLine() const override { return _Y - _R; }
    double GetR() const { return _R; }
    LeafNode& GetLeftLeafNode() const { return *_centerNode->_previous; }
    LeafNode& GetCenterLeafNode() const { return *_centerNode; }
    LeafNode& GetRightLeafNode() const { return *_centerNode->_next; }

private:
    void CalculateCircle();

    double _X = 0;
    double _Y = 0;
    double _R = 0;
    LeafNode* _centerNode = nullptr;
};

}  // namespace VoronoiVq
