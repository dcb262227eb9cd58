#pragma once

#include "services/voronoi/diagram.h"

// The beach line is a tree whose leaves are arcs and whose inner nodes are the breakpoints between them.
namespace VoronoiVq {

class BreakpointNode;
class CircleEvent;

/// An arc's site, and the half-edge of that site which the arc's right end is tracing.
class TreeItem {
public:
    explicit TreeItem(VectorNode& point) : _point(&point) {}

    VectorNode& GetNode() const { return *_point; }
    HalfEdge* GetHalfEdge() const { return _incidentHalfEdge; }
    void SetHalfEdge(HalfEdge* halfEdge) { _incidentHalfEdge = halfEdge; }

private:
    VectorNode* _point;
    HalfEdge* _incidentHalfEdge = nullptr;
};

/// Where two neighbouring arcs meet.
struct Breakpoint {
    /// Its x while the sweep line is at that y.
    double CalculateBreakpoint(double sweepLine) const;

    const TreeItem* _leftListEvent;
    const TreeItem* _rightListEvent;
};

class TreeNode {
public:
    virtual ~TreeNode() = default;

    BreakpointNode* Parent() const { return _parent; }
    void SetParent(BreakpointNode* parent) { _parent = parent; }

private:
    BreakpointNode* _parent = nullptr;
};

class BreakpointNode : public TreeNode {
public:
    explicit BreakpointNode(Breakpoint breakpoint) : _breakpoint(breakpoint) {}

    double CalculatePosition(double sweepLine) const { return _breakpoint.CalculateBreakpoint(sweepLine); }
    TreeNode* LChild() const { return _leftChild; }
    TreeNode* RChild() const { return _rightChild; }
    void SetLChild(TreeNode& child);
    void SetRChild(TreeNode& child);

    Breakpoint _breakpoint;

private:
    TreeNode* _leftChild = nullptr;
    TreeNode* _rightChild = nullptr;
};

struct LeafNode : TreeNode {
    explicit LeafNode(TreeItem item) : _listItem(item) {}

    TreeItem _listItem;
    CircleEvent* _disappearEvent = nullptr;  // the queued event in which the arc vanishes
    BreakpointNode* _breakpoint = nullptr;   // at its right end
    LeafNode* _previous = nullptr;
    LeafNode* _next = nullptr;
};

}  // namespace VoronoiVq
