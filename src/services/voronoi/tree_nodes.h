#pragma once

#include "services/voronoi/diagram.h"

namespace VoronoiVq {

/// An arc's site, and the half-edge last attached to the arc: the one that its right end is tracing.
class TreeItem {
public:
    /// Of no site; a bare vertex holds such items.
    TreeItem() = default;
    explicit TreeItem(VectorNode& point) : _point(&point) {}

    VectorNode& GetNode() const { return *_point; }
    HalfEdge* GetHalfEdge() const { return _incidentHalfEdge; }
    void SetHalfEdge(HalfEdge* halfEdge) { _incidentHalfEdge = halfEdge; }
    /// Another item of the same site and half-edge, which goes its own way from here.
    TreeItem Copy() const { return *this; }

private:
    VectorNode* _point = nullptr;
    HalfEdge* _incidentHalfEdge = nullptr;
};

/// Where the arcs of two items meet, as last computed.
class Breakpoint {
public:
    Breakpoint(const TreeItem& left, const TreeItem& right) : _leftListEvent(&left), _rightListEvent(&right) {}

    const TreeItem& GetLeft() const { return *_leftListEvent; }
    float X() const { return _x; }
    float Y() const { return _y; }
    void SetPosition(float x, float y);

    /// Where the two parabolas cross for a sweep line at that y. False, keeping the last position, when they do not.
    bool CalculateBreakpoint(float sweepLine);

private:
    const TreeItem* _leftListEvent;
    const TreeItem* _rightListEvent;
    float _x = 0;
    float _y = 0;
};

}  // namespace VoronoiVq
