#include "services/voronoi/tree_nodes.h"

#include <algorithm>
#include <cmath>

namespace VoronoiVq {

double Breakpoint::CalculateBreakpoint(double sweepLine) const {
    const VectorNode& left = _leftListEvent->GetNode();
    const VectorNode& right = _rightListEvent->GetNode();
    const double leftHeight = left.y() - sweepLine;
    const double rightHeight = right.y() - sweepLine;
    const double apart = static_cast<double>(right.x()) - left.x();
    if (leftHeight == rightHeight) return left.x() + apart / 2;

    // The crossing of the two parabolas, in a form that also holds for a site on the sweep line.
    const double rise = rightHeight - leftHeight;
    const double root = std::sqrt(std::max(0.0, leftHeight * rightHeight * (apart * apart + rise * rise)));
    return left.x() + (root - apart * leftHeight) / rise;
}

void BreakpointNode::SetLChild(TreeNode& child) {
    _leftChild = &child;
    child.SetParent(this);
}

void BreakpointNode::SetRChild(TreeNode& child) {
    _rightChild = &child;
    child.SetParent(this);
}

}  // namespace VoronoiVq
