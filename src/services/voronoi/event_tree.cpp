#include "services/voronoi/event_tree.h"

namespace VoronoiVq {
namespace {

void AppendToCell(HalfEdge& edge) {
    HalfEdge* last = edge.GetFace().halfEdge();
    if (!last) return edge.GetFace().SetHalfEdge(&edge);
    while (last->Next()) last = last->Next();
    last->SetNext(&edge);
    edge.SetPrevious(last);
}

}  // namespace

HalfEdge& EventTree::AddEdge(VectorNode& face, VectorNode& opposite) {
    HalfEdge& edge = halfEdges.emplace_back(face);
    HalfEdge& twin = halfEdges.emplace_back(opposite);
    edge.SetTwin(&twin);
    twin.SetTwin(&edge);
    AppendToCell(edge);
    AppendToCell(twin);
    return edge;
}

LeafNode& EventTree::AddLeafAfter(LeafNode& left, TreeItem item) {
    LeafNode& leaf = m_Leaves.emplace_back(item);
    leaf._previous = &left;
    leaf._next = left._next;
    leaf._breakpoint = left._breakpoint;
    if (leaf._next) {
        leaf._next->_previous = &leaf;
        leaf._breakpoint->_breakpoint._leftListEvent = &leaf._listItem;
    }
    left._next = &leaf;
    Branch(left);
    return leaf;
}

void EventTree::Branch(LeafNode& left) {
    BreakpointNode& node = m_Breakpoints.emplace_back(Breakpoint{&left._listItem, &left._next->_listItem});
    Replace(left, node);
    node.SetLChild(left);
    node.SetRChild(*left._next);
    left._breakpoint = &node;
}

void EventTree::Replace(const TreeNode& old, TreeNode& replacement) {
    BreakpointNode* parent = old.Parent();
    if (!parent) {
        _root = &replacement;
        replacement.SetParent(nullptr);
    } else if (parent->LChild() == &old) {
        parent->SetLChild(replacement);
    } else {
        parent->SetRChild(replacement);
    }
}

void EventTree::InsertFirst(VectorNode& site) {
    _root = &m_Leaves.emplace_back(TreeItem(site));
    _maxY = site.y();
}

HalfEdge& EventTree::AppendLevelSite(VectorNode& site) {
    LeafNode& rightmost = m_Leaves.back();
    HalfEdge& edge = AddEdge(rightmost._listItem.GetNode(), site);
    rightmost._listItem.SetHalfEdge(&edge);
    AddLeafAfter(rightmost, TreeItem(site));
    return *edge.Twin();
}

LeafNode* EventTree::GetClosest(const VectorNode& site) const {
    TreeNode* node = _root;
    while (const auto* inner = dynamic_cast<BreakpointNode*>(node)) {
        const double x = inner->CalculatePosition(site.y());
        if (site.x() == x) return nullptr;
        node = site.x() < x ? inner->LChild() : inner->RChild();
    }
    return static_cast<LeafNode*>(node);
}

LeafNode& EventTree::InsertNewSiteEvent(LeafNode& arc, VectorNode& site) {
    // The right piece of the arc goes on tracing the arc's edge; the two new breakpoints trace one new edge.
    LeafNode& middle = AddLeafAfter(arc, TreeItem(site));
    AddLeafAfter(middle, arc._listItem);
    HalfEdge& edge = AddEdge(arc._listItem.GetNode(), site);
    arc._listItem.SetHalfEdge(&edge);
    middle._listItem.SetHalfEdge(edge.Twin());
    return middle;
}

void EventTree::RemoveNode(const CircleEvent& event) {
    LeafNode& left = event.GetLeftLeafNode();
    LeafNode& center = event.GetCenterLeafNode();
    LeafNode& right = event.GetRightLeafNode();
    left._listItem.GetHalfEdge()->SetTarget(&event);
    center._listItem.GetHalfEdge()->SetTarget(&event);
    HalfEdge& edge = AddEdge(left._listItem.GetNode(), right._listItem.GetNode());
    edge.Twin()->SetTarget(&event);
    left._listItem.SetHalfEdge(&edge);

    // The arc's parent is one of its two breakpoints and goes with it; the other then lies between its neighbours.
    const BreakpointNode& parent = *center.Parent();
    if (left._breakpoint == &parent) left._breakpoint = center._breakpoint;
    left._breakpoint->_breakpoint = {&left._listItem, &right._listItem};
    left._next = &right;
    right._previous = &left;
    Replace(parent, parent.LChild() == &center ? *parent.RChild() : *parent.LChild());
}

}  // namespace VoronoiVq
