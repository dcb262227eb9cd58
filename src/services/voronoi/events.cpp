#include "services/voronoi/events.h"

#include <cmath>

namespace VoronoiVq {
namespace {

/// The sites of an arc's two neighbours, measured from its own.
struct Corner {
    explicit Corner(const LeafNode& arc) {
        const VectorNode& left = arc._previous->_listItem.GetNode();
        const VectorNode& center = arc._listItem.GetNode();
        const VectorNode& right = arc._next->_listItem.GetNode();
        leftX = static_cast<double>(left.x()) - center.x();
        leftY = static_cast<double>(left.y()) - center.y();
        rightX = static_cast<double>(right.x()) - center.x();
        rightY = static_cast<double>(right.y()) - center.y();
    }

    /// 0 for three sites in a line.
    double Turn() const { return leftX * rightY - leftY * rightX; }

    double leftX;
    double leftY;
    double rightX;
    double rightY;
};

}  // namespace

CircleEvent::CircleEvent(LeafNode& center) : _centerNode(&center) {
    CalculateCircle();
}

bool CircleEvent::DoBreakpointsConverge(const LeafNode& center) {
    return center._previous && center._next && Corner(center).Turn() > 0;
}

void CircleEvent::CalculateCircle() {
    // By determinants rather than slopes, so that sites level with or above each other need no special case.
    const Corner corner(*_centerNode);
    const double leftSquare = corner.leftX * corner.leftX + corner.leftY * corner.leftY;
    const double rightSquare = corner.rightX * corner.rightX + corner.rightY * corner.rightY;
    const double x = (leftSquare * corner.rightY - rightSquare * corner.leftY) / (2 * corner.Turn());
    const double y = (rightSquare * corner.leftX - leftSquare * corner.rightX) / (2 * corner.Turn());
    _X = _centerNode->_listItem.GetNode().x() + x;
    _Y = _centerNode->_listItem.GetNode().y() + y;
    _R = std::hypot(x, y);
}

}  // namespace VoronoiVq
