#pragma once

#include <deque>

#include "services/voronoi/events.h"

namespace VoronoiVq {

/// The beach line of one sweep, and the half-edges that it traces.
class EventTree {
public:
    bool IsEmpty() const { return _root == nullptr; }
    /// Whether the site is as high as the first one, so that no arc lies above it.
    bool IsLevelWithFirst(const VectorNode& site) const { return site.y() == _maxY; }

    void InsertFirst(VectorNode& site);
    /// Adds an arc at the right end; returns the half-edge that comes down from above and lacks its target.
    HalfEdge& AppendLevelSite(VectorNode& site);
    /// The arc above the site; null when it lies exactly under a breakpoint.
    LeafNode* GetClosest(const VectorNode& site) const;
    /// Splits `arc` around a new arc for the site, and returns that.
    LeafNode& InsertNewSiteEvent(LeafNode& arc, VectorNode& site);
    /// Takes out the arc that vanishes in the event. Its two edges end there, and a new one starts.
    void RemoveNode(const CircleEvent& event);

    /// Null in an empty tree.
    const LeafNode* GetLeftmostLeaf() const { return IsEmpty() ? nullptr : &m_Leaves.front(); }

private:
    /// Returns the half-edge of `face`; its twin is that of `opposite`.
    HalfEdge& AddEdge(VectorNode& face, VectorNode& opposite);
    LeafNode& AddLeafAfter(LeafNode& left, TreeItem item);
    /// Puts a breakpoint over `left` and the leaf after it, in the place of `left`.
    void Branch(LeafNode& left);
    void Replace(const TreeNode& old, TreeNode& replacement);

    double _maxY = 0;
    TreeNode* _root = nullptr;
    std::deque<HalfEdge> halfEdges;
    std::deque<LeafNode> m_Leaves;
    std::deque<BreakpointNode> m_Breakpoints;
};

}  // namespace VoronoiVq
