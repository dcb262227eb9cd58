#include "services/voronoi/voronoi_generator.h"

#include <algorithm>
#include <set>

#include "platform/base/error.h"

namespace VoronoiVq {
namespace {

constexpr double kLevelEdgeHeight = 9'000'000;
constexpr double kOpenEdgeWidth = 10'000;

void RemoveDuplicates(VoronoiGenerator::Sites& sites) {
    std::set<std::pair<float, float>> seen;
    std::erase_if(sites, [&](const auto& site) { return !seen.emplace(site->x(), site->y()).second; });
}

}  // namespace

VoronoiGenerator::VoronoiGenerator(Sites& nodeList) : _nodeList(nodeList) {
    QueueSites();
}

void VoronoiGenerator::QueueSites() {
    for (const auto& site : _nodeList) {
        site->SetHalfEdge(nullptr);
        if (!site->position().IsFinite()) throw engine::Error("a Voronoi site must be finite");
    }
    RemoveDuplicates(_nodeList);
    for (const auto& site : _nodeList) Queue(m_SiteEvents.emplace_back(*site));
}

void VoronoiGenerator::Queue(IEvent& event) {
    _eventQueue.emplace(FloatPair{event.X(), event.GetDistanceToLine()}, &event);
}

void VoronoiGenerator::Rebuild() {
    _eventTree = {};
    _eventQueue.clear();
    _allCircleEvents.clear();
    m_SiteEvents.clear();
    m_CircleEvents.clear();
    QueueSites();
    CreateDiagram();
}

void VoronoiGenerator::CreateDiagram() {
    while (!_eventQueue.empty()) {
        const IEvent* event = _eventQueue.extract(_eventQueue.begin()).mapped();
        if (const auto* site = dynamic_cast<const SiteEvent*>(event)) {
            HandleSiteEvent(*site);
        } else {
            HandleCircleEvent(*static_cast<const CircleEvent*>(event));
        }
    }
    FinishUp();
}

void VoronoiGenerator::HandleSiteEvent(const SiteEvent& event) {
    VectorNode& site = event.GetNode();
    if (_eventTree.IsEmpty()) return _eventTree.InsertFirst(site);
    if (_eventTree.IsLevelWithFirst(site)) {
        HalfEdge& upwards = _eventTree.AppendLevelSite(site);
        return EndAt(upwards, (event.X() + upwards.Twin()->GetFace().x()) / 2, event.Y() + kLevelEdgeHeight);
    }
    LeafNode* arc = _eventTree.GetClosest(site);
    if (!arc) return;
    const LeafNode& added = _eventTree.InsertNewSiteEvent(*arc, site);
    RenewDisappearEvent(*added._previous);
    RenewDisappearEvent(*added._next);
}

void VoronoiGenerator::HandleCircleEvent(const CircleEvent& event) {
    _eventTree.RemoveNode(event);
    RenewDisappearEvent(event.GetLeftLeafNode());
    RenewDisappearEvent(event.GetRightLeafNode());
    _allCircleEvents.push_back(&event);
}

void VoronoiGenerator::RenewDisappearEvent(LeafNode& arc) {
    if (const CircleEvent* stale = std::exchange(arc._disappearEvent, nullptr)) {
        const auto [first, last] = _eventQueue.equal_range({stale->X(), stale->GetDistanceToLine()});
        const auto queued = std::find_if(first, last, [stale](const auto& entry) { return entry.second == stale; });
        if (queued != last) _eventQueue.erase(queued);
    }
    if (!CircleEvent::DoBreakpointsConverge(arc)) return;
    arc._disappearEvent = &m_CircleEvents.emplace_back(arc);
    Queue(*arc._disappearEvent);
}

void VoronoiGenerator::FinishUp() {
    for (const LeafNode* arc = _eventTree.GetLeftmostLeaf(); arc && arc->_next; arc = arc->_next) {
        HalfEdge& edge = *arc->_listItem.GetHalfEdge();
        if (!edge.GetTarget()) CloseOpenEdge(edge);
    }
}

void VoronoiGenerator::CloseOpenEdge(HalfEdge& edge) {
    const VectorNode& left = edge.GetFace();
    const VectorNode& right = edge.Twin()->GetFace();
    const double middleX = (static_cast<double>(left.x()) + right.x()) / 2;
    const double middleY = (static_cast<double>(left.y()) + right.y()) / 2;
    // The end must lie beyond the edge's start, however far out that is.
    const IEvent* start = edge.Twin()->GetTarget();
    const double startX = start ? start->X() : middleX;
    const double startY = start ? start->Y() : middleY;

    const double rise = static_cast<double>(right.y()) - left.y();
    if (rise == 0) return EndAt(edge, middleX, startY > -_openEdgeLimit ? -_openEdgeLimit : startY - _openEdgeLimit);
    const double reach = std::copysign(kOpenEdgeWidth, rise);
    const double x = (middleX + reach - startX) * rise > 0 ? middleX + reach : startX + reach;
    EndAt(edge, x, middleY - (x - middleX) * (static_cast<double>(right.x()) - left.x()) / rise);
}

void VoronoiGenerator::EndAt(HalfEdge& edge, double x, double y) {
    const CircleEvent& vertex = m_CircleEvents.emplace_back(x, y);
    edge.SetTarget(&vertex);
    _allCircleEvents.push_back(&vertex);
}

}  // namespace VoronoiVq
