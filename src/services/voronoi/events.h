#pragma once

#include "services/voronoi/event_tree.h"

namespace VoronoiVq {

/// The sweep line reaches a site.
class SiteEvent : public IEvent {
public:
    explicit SiteEvent(VectorNode& vector) : _vector(&vector) {}

    float X() const override { return _vector->x(); }
    float Y() const override { return _vector->y(); }
    float GetDistanceToLine() const override { return Y(); }
    VectorNode& GetNode() const { return *_vector; }

private:
    VectorNode* _vector;
};

/// The circle through the sites of three neighbouring arcs. When the sweep line leaves it, the middle arc vanishes
/// at its centre, which is from then on a vertex of the diagram.
class CircleEvent : public IEvent {
public:
    /// Keeps the items as they are now, and computes their circle.
    CircleEvent(TreeItem left, TreeItem center, TreeItem right);
    /// A bare vertex.
    CircleEvent(float x, float y) : _X(x), _Y(y) {}
    /// Copies the items of the leaves and keeps the leaves, and computes the circle.
    CircleEvent(EventTree::LeafNode& left, EventTree::LeafNode& center, EventTree::LeafNode& right);

    float X() const override { return _X; }
    float Y() const override { return _Y; }
    /// The lowest point of the circle.
    float GetDistanceToLine() const override { return _Y - _R; }
    float GetR() const { return _R; }
    /// False when the three sites lie on no circle.
    bool IsCircle() const { return _isCircle; }
    /// Whether the breakpoints on either side of the middle arc move towards each other.
    bool DoBreakpointsConverge() const;

    const TreeItem& L() const { return _left; }
    const TreeItem& C() const { return _center; }
    const TreeItem& R() const { return _right; }
    EventTree::LeafNode& GetLeftLeafNode() const { return *_leftNode; }
    EventTree::LeafNode& GetCenterLeafNode() const { return *_centerNode; }
    EventTree::LeafNode& GetRightLeafNode() const { return *_rightNode; }

    /// The one of the two half-edges that end here which runs along the middle arc's cell; null for a bare vertex.
    HalfEdge* halfEdge = nullptr;

private:
    bool CalculateCircle();
    /// For sites in line with an axis, whose slopes would be infinite: the circle of a turned copy, turned back.
    bool RotateAndCalculateCircle(float degrees);

    float _R = 0;
    float _X = 0;
    float _Y = 0;
    TreeItem _left;
    TreeItem _center;
    TreeItem _right;
    EventTree::LeafNode* _leftNode = nullptr;
    EventTree::LeafNode* _rightNode = nullptr;
    EventTree::LeafNode* _centerNode = nullptr;
    bool _isCircle = false;
};

}  // namespace VoronoiVq
