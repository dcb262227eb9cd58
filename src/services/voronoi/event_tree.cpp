/*
 * Keeps the beach line as a binary tree and grows the half-edges while arcs are split and removed.
 * A new site goes through GetClosest to find its arc and then InsertNewSiteEvent, which splits
 * that arc and asks Watch which neighbours will now vanish; InsertLevelSite serves sites as high
 * as the first. Nodes, items, half-edges and events refer to each other by plain pointers, so they
 * are only ever appended to their containers, and a node that leaves the tree stays allocated.
 */
#include "services/voronoi/event_tree.h"

#include "services/voronoi/events.h"

namespace VoronoiVq {
namespace {

constexpr float kLevelEdgeHeight = 9'000'000;
constexpr float kJustBelowSite = 0.0001F;
// A new site's parabola has no width while the line still touches the site, so its breakpoints are
// first computed with the line this far below.
constexpr float kBelowNewSite = 1;

/// The one of the edge and its twin that bounds the cell of `face`.
HalfEdge& SideOf(HalfEdge& edge, const VectorNode& face) {
    return &edge.GetFace() == &face ? edge : *edge.Twin();
}

}  // namespace

// Links only the chain that `h` is in; the twin of `edge` has to be put into its own cell
// separately.
void InsertAfter(HalfEdge& h, HalfEdge& edge) {
    HalfEdge* next = h.Next();
    edge.SetPrevious(&h);
    edge.SetNext(next);
    if (next) next->SetPrevious(&edge);
    h.SetNext(&edge);
}

// Sets the link in both directions. The child's former parent still points to it, so Replace must
// run before a node is hung under its replacement.
void EventTree::BreakpointNode::SetLChild(TreeNode& child) {
    _leftChild = &child;
    child.SetParent(this);
}

void EventTree::BreakpointNode::SetRChild(TreeNode& child) {
    _rightChild = &child;
    child.SetParent(this);
}

// These are defaulted here and not in the header because there CircleEvent is only declared, and
// destroying a unique_ptr needs the complete type.
EventTree::EventTree() = default;
EventTree::EventTree(EventTree&&) noexcept = default;
EventTree& EventTree::operator=(EventTree&&) noexcept = default;
EventTree::~EventTree() = default;

// Appending to a deque leaves references to its elements valid, which the leaf's pointer to its
// item relies on.
EventTree::LeafNode& EventTree::AddLeaf(TreeItem item) {
    return m_Leaves.emplace_back(m_Items.emplace_back(item));
}

// The breakpoint keeps the addresses of both items, so they must be items of the tree and not
// temporaries or an event's copies.
EventTree::BreakpointNode& EventTree::AddBreakpointNode(const TreeItem& left, const TreeItem& right) {
    return m_Breakpoints.emplace_back(Breakpoint(left, right));
}

HalfEdge& EventTree::AddTwins(VectorNode& face, VectorNode& opposite) {
    HalfEdge& edge = halfEdges.emplace_back(face);
    HalfEdge& twin = halfEdges.emplace_back(opposite);
    edge.SetTwin(&twin);
    twin.SetTwin(&edge);
    return edge;
}

CircleEvent* EventTree::Watch(LeafNode& left, LeafNode& center, LeafNode& right, BreakpointNode& leftBreakpoint,
                              BreakpointNode& rightBreakpoint) {
    // The event is stored before it is tested, so a rejected one stays owned by the tree but is
    // neither linked to an arc nor returned for queueing.
    CircleEvent& event = *m_Events.emplace_back(std::make_unique<CircleEvent>(left, center, right));
    if (!event.IsCircle()) return nullptr;
    leftBreakpoint.CalculatePosition(event.GetDistanceToLine());
    rightBreakpoint.CalculatePosition(event.GetDistanceToLine());
    if (!event.DoBreakpointsConverge()) return nullptr;
    // This pointer is how a queued event is found again to be withdrawn, so an earlier event of
    // this arc must have left the queue before it is overwritten.
    center._disappearEvent = &event;
    return &event;
}

CircleEvent& EventTree::MakeVertex(float x, float y) {
    return *m_Events.emplace_back(std::make_unique<CircleEvent>(x, y));
}

void EventTree::Replace(const TreeNode& old, TreeNode& replacement) {
    BreakpointNode* parent = old.Parent();
    if (!parent) {
        _root = &replacement;
        // A null parent marks the root, and the climbs in the leaf searches stop on it.
        replacement.SetParent(nullptr);
    } else if (parent->LChild() == &old) {
        parent->SetLChild(replacement);
    } else {
        parent->SetRChild(replacement);
    }
}

EventTree::LeafNode* EventTree::GetLeftLeaf(const LeafNode& leaf) {
    // Climbs until the path turns off to the right, then takes the rightmost leaf of the subtree
    // on the left. In ((a, b), c), c leads to the sibling (a, b) and so to b.
    const TreeNode* node = &leaf;
    while (node->Parent() && node->Parent()->LChild() == node) node = node->Parent();
    if (!node->Parent()) return nullptr;
    TreeNode* left = node->Parent()->LChild();
    while (left->RChild()) left = left->RChild();
    // An inner node has both children, so a node without a right child is a leaf.
    return static_cast<LeafNode*>(left);
}

EventTree::LeafNode* EventTree::GetRightLeaf(const LeafNode& leaf) {
    const TreeNode* node = &leaf;
    while (node->Parent() && node->Parent()->RChild() == node) node = node->Parent();
    if (!node->Parent()) return nullptr;
    TreeNode* right = node->Parent()->RChild();
    while (right->LChild()) right = right->LChild();
    return static_cast<LeafNode*>(right);
}

EventTree::BreakpointNode* EventTree::GetNextBreakpointNode(const LeafNode& leaf) {
    const TreeNode* node = &leaf;
    while (node->Parent() && node->Parent()->RChild() == node) node = node->Parent();
    return node->Parent();
}

void EventTree::InsertFirst(VectorNode& site) {
    _root = &AddLeaf(TreeItem(site));
    _maxY = site.y();
}

CircleEvent& EventTree::InsertLevelSite(VectorNode& site) {
    TreeNode* rightmost = _root;
    while (rightmost->RChild()) rightmost = rightmost->RChild();
    LeafNode& last = static_cast<LeafNode&>(*rightmost);
    VectorNode& lastSite = last._listItem->GetNode();
    LeafNode& added = AddLeaf(TreeItem(site));

    HalfEdge& edge = AddTwins(lastSite, site);
    // A site with a left neighbour already has a chain, and the new edge goes to its end.
    if (HalfEdge* chain = lastSite.halfEdge()) {
        while (chain->Next()) chain = chain->Next();
        InsertAfter(*chain, edge);
    } else {
        lastSite.SetHalfEdge(&edge);
    }
    last._listItem->SetHalfEdge(&edge);
    added._listItem->SetHalfEdge(&edge);
    site.SetHalfEdge(edge.Twin());

    BreakpointNode& node = AddBreakpointNode(*last._listItem, *added._listItem);
    // Replace looks up the parent of `last`, so it must come before SetLChild makes `node` that
    // parent.
    Replace(last, node);
    node.SetLChild(last);
    node.SetRChild(added);
    last._breakpoint = &node;

    // The two sites share the sweep line, so the edge between them is vertical and has no upper end: it gets one
    // far above.
    const float x = (site.x() + lastSite.x()) / 2;
    // Sites at (2, 5) and (6, 5) get their vertex at (4, 9000005).
    const float y = site.y() + kLevelEdgeHeight;
    node._breakpoint.SetPosition(x, y);
    CircleEvent& vertex = MakeVertex(x, y);
    edge.SetTarget(&vertex);
    vertex.halfEdge = &edge;
    return vertex;
}

EventTree::TreeNode& EventTree::GetClosest(const VectorNode& site) const {
    // The line is taken just below the site because a breakpoint is computed by dividing by a
    // site's height above the line, which is zero for a site level with this one.
    const float sweepLine = site.y() - kJustBelowSite;
    TreeNode* node = _root;
    while (true) {
        node->CalculatePosition(sweepLine);
        TreeNode* child = nullptr;
        if (site.x() > node->GetX()) child = node->RChild();
        if (site.x() < node->GetX()) child = node->LChild();
        // A leaf has no children, so the descent ends there at the latest. At an inner node it
        // ends only if the site is neither left nor right of the breakpoint.
        if (!child) return *node;
        node = child;
    }
}

std::vector<CircleEvent*> EventTree::InsertNewSiteEvent(LeafNode& arc, VectorNode& site) {
    TreeItem& item = *arc._listItem;
    VectorNode& arcSite = item.GetNode();
    HalfEdge& edge = AddTwins(arcSite, site);
    if (!arcSite.halfEdge()) arcSite.SetHalfEdge(&edge);
    site.SetHalfEdge(edge.Twin());

    // The edge that the arc's right end was tracing is saved before the item takes the new one; it
    // passes to `rest`, which now owns that right end.
    HalfEdge* const old = item.GetHalfEdge();
    item.SetHalfEdge(&edge);
    LeafNode* const before = GetLeftLeaf(arc);
    LeafNode* const after = GetRightLeaf(arc);

    // The arc goes on left of the new one and, as a copy of its item, right of it: arc, added, rest.
    LeafNode& added = AddLeaf(TreeItem(site));
    added._listItem->SetHalfEdge(&edge);
    LeafNode& rest = AddLeaf(item.Copy());
    // Both new breakpoints trace the same new edge, in opposite directions.
    BreakpointNode& left = AddBreakpointNode(item, *added._listItem);
    BreakpointNode& right = AddBreakpointNode(*added._listItem, *rest._listItem);
    left.CalculatePosition(site.y() - kBelowNewSite);
    right.CalculatePosition(site.y() - kBelowNewSite);
    arc._breakpoint = &left;
    added._breakpoint = &right;
    Replace(arc, left);
    left.SetLChild(arc);
    left.SetRChild(right);
    right.SetLChild(added);
    right.SetRChild(rest);

    if (old) {
        rest._listItem->SetHalfEdge(old);
        InsertAfter(SideOf(*old, arcSite), edge);
    }

    std::vector<CircleEvent*> events;
    if (before) {
        // Only `arc` and `rest` are watched. The new arc lies between two arcs of one site, and
        // two sites fix no circle.
        before->_breakpoint->_breakpoint = Breakpoint(*before->_listItem, item);
        if (CircleEvent* event = Watch(*before, arc, added, *before->_breakpoint, left)) events.push_back(event);
    }
    if (!after) {
        rest._listItem->SetHalfEdge(&edge);
    } else {
        rest._breakpoint = GetNextBreakpointNode(rest);
        // This breakpoint referred to the item of `arc`, which is no longer its left neighbour, so
        // it is rebuilt on the item of `rest`.
        rest._breakpoint->_breakpoint = Breakpoint(*rest._listItem, *after->_listItem);
        if (CircleEvent* event = Watch(added, rest, *after, right, *rest._breakpoint)) events.push_back(event);
    }
    return events;
}

void EventTree::RemoveNode(LeafNode& leaf) {
    // The leaf must not be the root. Its own parent pointer is left as it was.
    const BreakpointNode& parent = *leaf.Parent();
    Replace(parent, parent.LChild() == &leaf ? *parent.RChild() : *parent.LChild());
}

}  // namespace VoronoiVq
