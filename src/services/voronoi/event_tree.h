#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "services/voronoi/tree_nodes.h"

namespace VoronoiVq {

/// The beach line of one sweep: a tree whose leaves are the arcs, left to right, and whose inner nodes are the
/// breakpoints between them. It owns every node, item, half-edge and circle event of the sweep.
class EventTree {
public:
    class BreakpointNode;

    class TreeNode {
    public:
        virtual ~TreeNode() = default;

        virtual float GetX() const = 0;
        virtual float GetY() const = 0;
        virtual TreeNode* LChild() const = 0;
        /// Also makes this node the child's parent.
        virtual void SetLChild(TreeNode& child) = 0;
        virtual void SetRChild(TreeNode& child) = 0;
        virtual TreeNode* RChild() const = 0;
        /// Always a breakpoint node; null for the root.
        BreakpointNode* Parent() const { return _parent; }
        void SetParent(BreakpointNode* parent) { _parent = parent; }
        /// Brings the position up to date for a sweep line at that y.
        virtual void CalculatePosition(float sweepLine) = 0;

    private:
        BreakpointNode* _parent = nullptr;
    };

    class BreakpointNode : public TreeNode {
    public:
        explicit BreakpointNode(Breakpoint breakpoint) : _breakpoint(breakpoint) {}

        float GetX() const override { return _breakpoint.X(); }
        float GetY() const override { return _breakpoint.Y(); }
        TreeNode* LChild() const override { return _leftChild; }
        void SetLChild(TreeNode& child) override;
        void SetRChild(TreeNode& child) override;
        TreeNode* RChild() const override { return _rightChild; }
        void CalculatePosition(float sweepLine) override { _breakpoint.CalculateBreakpoint(sweepLine); }

        Breakpoint _breakpoint;

    private:
        TreeNode* _leftChild = nullptr;
        TreeNode* _rightChild = nullptr;
    };

    class LeafNode : public TreeNode {
    public:
        explicit LeafNode(TreeItem& item) : _listItem(&item) {}

        float GetX() const override { return _listItem->GetNode().x(); }
        float GetY() const override { return _listItem->GetNode().y(); }
        TreeNode* LChild() const override { return nullptr; }
        void SetLChild(TreeNode&) override {}
        void SetRChild(TreeNode&) override {}
        TreeNode* RChild() const override { return nullptr; }
        void CalculatePosition(float) override {}

        TreeItem* _listItem;
        CircleEvent* _disappearEvent = nullptr;  // queued: the arc vanishes in it
        BreakpointNode* _breakpoint = nullptr;   // the next one to the right; null for the rightmost arc
    };

    EventTree();
    EventTree(EventTree&&) noexcept;
    EventTree& operator=(EventTree&&) noexcept;
    ~EventTree();

    TreeNode* GetRoot() const { return _root; }
    /// Whether the site is as high as the first one, so that no arc lies above it.
    bool IsLevelWithFirst(const VectorNode& site) const { return site.y() == _maxY; }

    void InsertFirst(VectorNode& site);
    /// Appends an arc at the right end, below which the edge to its left neighbour rises to a vertex far above.
    /// Returns that vertex.
    CircleEvent& InsertLevelSite(VectorNode& site);
    /// The leaf of the arc above the site, or the breakpoint node that lies exactly above it.
    TreeNode& GetClosest(const VectorNode& site) const;
    /// Splits the arc around a new one of the site, and returns the circle events in which arcs now vanish.
    std::vector<CircleEvent*> InsertNewSiteEvent(LeafNode& arc, VectorNode& site);
    /// The parent of the leaf goes, and the leaf's sibling takes its place.
    void RemoveNode(LeafNode& leaf);

    /// The next leaves to either side; null at the ends.
    static LeafNode* GetLeftLeaf(const LeafNode& leaf);
    static LeafNode* GetRightLeaf(const LeafNode& leaf);
    /// The lowest node whose left subtree holds the leaf.
    static BreakpointNode* GetNextBreakpointNode(const LeafNode& leaf);

    /// Returns the half-edge of `face`; its twin is that of `opposite`.
    HalfEdge& AddTwins(VectorNode& face, VectorNode& opposite);
    /// The circle event of three neighbouring arcs, when they lie on a circle and the middle one vanishes in it: it
    /// becomes that arc's `_disappearEvent`, and the two breakpoints are moved to where they are at its line.
    CircleEvent* Watch(LeafNode& left, LeafNode& center, LeafNode& right, BreakpointNode& leftBreakpoint,
                       BreakpointNode& rightBreakpoint);
    CircleEvent& MakeVertex(float x, float y);

private:
    LeafNode& AddLeaf(TreeItem item);
    BreakpointNode& AddBreakpointNode(const TreeItem& left, const TreeItem& right);
    void Replace(const TreeNode& old, TreeNode& replacement);

    double _maxY = 0;
    TreeNode* _root = nullptr;
    std::deque<HalfEdge> halfEdges;
    std::deque<TreeItem> m_Items;
    std::deque<LeafNode> m_Leaves;
    std::deque<BreakpointNode> m_Breakpoints;
    std::vector<std::unique_ptr<CircleEvent>> m_Events;
};

/// Puts `edge` right after `h` in the chain of `h`'s cell.
void InsertAfter(HalfEdge& h, HalfEdge& edge);

}  // namespace VoronoiVq
