/*
 * Sweeps over the sites and builds their Voronoi diagram. The constructor and Rebuild queue the
 * site events, and CreateDiagram takes events from the front: a site adds an arc to the tree and a
 * circle event removes one, and both may queue new circle events or withdraw those whose
 * neighbours have changed. Queue and vertex list hold plain pointers to events owned elsewhere, so
 * they must be emptied whenever the tree is replaced. FinishUp comes last and gives each remaining
 * open edge a distant end.
 */
#include "services/voronoi/voronoi_generator.h"

#include <algorithm>
#include <set>

#include "platform/base/error.h"

namespace VoronoiVq {
namespace {

// Horizontal distance from the midpoint of two sites to the vertex that closes their open edge.
constexpr float kOpenEdgeReach = 10'000;

using LeafNode = EventTree::LeafNode;

void RemoveDuplicates(VoronoiGenerator::Sites& sites) {
    std::set<std::pair<float, float>> seen;
    std::erase_if(sites, [&](const auto& site) { return !seen.emplace(site->x(), site->y()).second; });
}

/// The one of the edge and its twin that does not bound the cell of `face`.
HalfEdge& OtherSideOf(HalfEdge& edge, const VectorNode& face) {
    return &edge.GetFace() == &face ? *edge.Twin() : edge;
}

/// Puts the edge into the cell's chain, after the half-edge that the item last took.
void AttachToCell(const TreeItem& item, HalfEdge& edge) {
    // The item may hold either side of its edge, so the side that bounds this cell is picked. The
    // item must already have a half-edge.
    HalfEdge& last = *item.GetHalfEdge();
    InsertAfter(&last.GetFace() == &item.GetNode() ? last : *last.Twin(), edge);
}

}  // namespace

VoronoiGenerator::VoronoiGenerator(Sites& nodeList) : _nodeList(nodeList) {
    QueueSites();
}

void VoronoiGenerator::QueueSites() {
    for (const auto& site : _nodeList) {
        // An old half-edge would belong to an earlier tree, and the insertions take a non-null one
        // as a chain to extend.
        site->SetHalfEdge(nullptr);
        if (!site->position().IsFinite()) throw engine::Error("a Voronoi site must be finite");
    }
    // Runs after the check above because a NaN would break the ordering of the set. Equal sites
    // have no bisector, so one of each position is kept.
    RemoveDuplicates(_nodeList);
    for (const auto& site : _nodeList) Queue(m_SiteEvents.emplace_back(*site));
}

void VoronoiGenerator::Queue(IEvent& event) {
    _eventQueue.emplace(FloatPair{event.X(), event.GetDistanceToLine()}, &event);
}

void VoronoiGenerator::RemoveDisappearEvent(LeafNode& arc) {
    // Clears the arc's pointer even if the event is no longer queued. The event object itself
    // stays with the tree.
    const CircleEvent* event = std::exchange(arc._disappearEvent, nullptr);
    if (!event) return;
    const auto [first, last] = _eventQueue.equal_range({event->X(), event->GetDistanceToLine()});
    // Different events can share a key, so the entry is matched by address.
    const auto queued = std::find_if(first, last, [event](const auto& entry) { return entry.second == event; });
    if (queued != last) _eventQueue.erase(queued);
}

void VoronoiGenerator::Rebuild() {
    // The queue and the vertex list point into the old tree until they are cleared, and nothing
    // reads them in between. The sites are then queued at their present positions.
    _eventTree = {};
    _eventQueue.clear();
    _allCircleEvents.clear();
    m_SiteEvents.clear();
    QueueSites();
    CreateDiagram();
}

void VoronoiGenerator::CreateDiagram() {
    while (!_eventQueue.empty()) {
        // The entry leaves the queue before it is handled, since handling adds and erases entries.
        // The first event is a site, because circle events arise only from arcs already in the
        // tree.
        IEvent* event = _eventQueue.extract(_eventQueue.begin()).mapped();
        if (!_eventTree.GetRoot()) {
            _eventTree.InsertFirst(static_cast<SiteEvent*>(event)->GetNode());
        } else if (const auto* site = dynamic_cast<const SiteEvent*>(event)) {
            HandleSiteEvent(*site);
        } else {
            auto& circle = static_cast<CircleEvent&>(*event);
            HandleCircleEvent(circle);
            _allCircleEvents.push_back(&circle);
        }
    }
    FinishUp();
}

void VoronoiGenerator::HandleSiteEvent(const SiteEvent& event) {
    VectorNode& site = event.GetNode();
    if (_eventTree.IsLevelWithFirst(site)) {
        // This vertex is finished as soon as it is made, so it skips the queue.
        _allCircleEvents.push_back(&_eventTree.InsertLevelSite(site));
        return;
    }
    auto* arc = dynamic_cast<LeafNode*>(&_eventTree.GetClosest(site));
    if (!arc) return;
    // The split gives the arc a new right neighbour, which voids its pending event. This must come
    // first, because the insertion may store a new event in the same pointer.
    RemoveDisappearEvent(*arc);
    for (CircleEvent* circle : _eventTree.InsertNewSiteEvent(*arc, site)) Queue(*circle);
}

void VoronoiGenerator::HandleCircleEvent(CircleEvent& event) {
    // The items are copies taken when the event was made. The edges that its two breakpoints trace are still those,
    // or the event would have left the queue.
    HalfEdge& leftEdge = OtherSideOf(*event.L().GetHalfEdge(), event.L().GetNode());
    HalfEdge& middleEdge = OtherSideOf(*event.C().GetHalfEdge(), event.R().GetNode());
    // Three half-edges end in the new vertex, one in each cell: this one in the right cell,
    // `leftEdge` in the middle one and, below, `edge` in the left one.
    middleEdge.Twin()->SetTarget(&event);
    leftEdge.SetTarget(&event);
    event.halfEdge = &middleEdge;

    LeafNode& center = event.GetCenterLeafNode();
    LeafNode& before = *EventTree::GetLeftLeaf(center);
    LeafNode& after = *EventTree::GetRightLeaf(center);
    // The pending events of both neighbours counted on the centre arc, so neither can happen any
    // more.
    RemoveDisappearEvent(before);
    RemoveDisappearEvent(after);

    VectorNode& beforeSite = before._listItem->GetNode();
    VectorNode& afterSite = after._listItem->GetNode();
    HalfEdge& edge = _eventTree.AddTwins(beforeSite, afterSite);
    edge.SetTarget(&event);
    // The centre's parent is about to leave the tree. If it was the breakpoint to the left of the
    // centre, the one to the right takes over; otherwise the left one stays. The survivor then
    // separates `before` from `after`.
    if (before._breakpoint == center.Parent()) before._breakpoint = center._breakpoint;
    before._breakpoint->_breakpoint = Breakpoint(*before._listItem, *after._listItem);
    AttachToCell(*before._listItem, edge);
    AttachToCell(*after._listItem, *edge.Twin());
    // Comes after AttachToCell, which reads the item's previous half-edge. The item of `after`
    // keeps its own, as its right end still traces the same edge.
    before._listItem->SetHalfEdge(&edge);

    _eventTree.RemoveNode(center);

    // With arcs p, a, b, c, n and b gone, the new neighbours are (a, c, n) and (p, a, c), checked
    // in this order.
    if (LeafNode* next = EventTree::GetRightLeaf(after)) {
        after._breakpoint->_breakpoint = Breakpoint(*after._listItem, *next->_listItem);
        if (CircleEvent* circle = _eventTree.Watch(before, after, *next, *before._breakpoint, *after._breakpoint)) {
            Queue(*circle);
        }
    }
    if (LeafNode* previous = EventTree::GetLeftLeaf(before)) {
        previous->_breakpoint->_breakpoint = Breakpoint(*previous->_listItem, *before._listItem);
        if (CircleEvent* circle =
                _eventTree.Watch(*previous, before, after, *previous->_breakpoint, *before._breakpoint)) {
            Queue(*circle);
        }
    }
}

void VoronoiGenerator::FinishUp() {
    // Every breakpoint left traces an edge with one open end. Pre-order, so that a leaf's breakpoint is up to date.
    std::vector<EventTree::TreeNode*> pending;
    if (_eventTree.GetRoot()) pending.push_back(_eventTree.GetRoot());
    while (!pending.empty()) {
        EventTree::TreeNode& node = *pending.back();
        pending.pop_back();
        if (const auto* leaf = dynamic_cast<const LeafNode*>(&node)) {
            // The rightmost arc has no breakpoint and so no open edge of its own.
            if (leaf->_breakpoint) CloseOpenEdge(*leaf);
            continue;
        }
        node.CalculatePosition(_openEdgeLimit);
        pending.push_back(node.RChild());
        pending.push_back(node.LChild());
    }
}

void VoronoiGenerator::CloseOpenEdge(const LeafNode& leaf) {
    const EventTree::BreakpointNode& breakpoint = *leaf._breakpoint;
    const TreeItem& left = breakpoint._breakpoint.GetLeft();
    HalfEdge& edge = *left.GetHalfEdge();
    const VectorNode& face = edge.GetFace();
    const VectorNode& opposite = edge.Twin()->GetFace();
    const float middleX = (face.x() + opposite.x()) / 2;
    // Nearly collinear sites put a vertex very far out; the open end then goes on beyond it, not back towards it.
    const CircleEvent* start = edge.GetTarget() ? edge.GetTarget() : edge.Twin()->GetTarget();

    // The bisector of level sites is vertical and has no finite slope, so its open end is placed
    // straight below.
    if (face.y() == opposite.y()) {
        const float y = start && start->Y() <= -_openEdgeLimit ? start->Y() - _openEdgeLimit : -_openEdgeLimit;
        CircleEvent& vertex = _eventTree.MakeVertex(middleX, y);
        (edge.GetTarget() ? *edge.Twin() : edge).SetTarget(&vertex);
        _allCircleEvents.push_back(&vertex);
        return;
    }

    // Far out along the bisector, on the side where the breakpoint went.
    const float slope = -1 / ((opposite.y() - face.y()) / (opposite.x() - face.x()));
    const float middleY = (face.y() + opposite.y()) / 2;
    const float intercept = middleY - middleX * slope;
    float reach = kOpenEdgeReach;
    const float y = (middleX + reach) * slope + intercept;
    if ((middleX + reach) * (breakpoint.GetX() - middleX) + (breakpoint.GetY() - middleY) * y <= 0) reach = -reach;
    float x = middleX + reach;
    // With a midpoint at 0 and a reach of 10000, a start at x = 25000 moves the end from 10000 to
    // 35000.
    if (start && (start->X() - x) * reach >= 0) x = start->X() + reach;
    CircleEvent& vertex = _eventTree.MakeVertex(x, x * slope + intercept);
    // With just two sites, not level, two breakpoints trace one edge. Each fills the side of its
    // own left arc, so both ends get closed. A target that is already set is left alone.
    HalfEdge& side = &face == &left.GetNode() ? edge : *edge.Twin();
    if (!side.GetTarget()) {
        side.SetTarget(&vertex);
    } else if (!side.Twin()->GetTarget()) {
        side.Twin()->SetTarget(&vertex);
    }
    _allCircleEvents.push_back(&vertex);
}

}  // namespace VoronoiVq
