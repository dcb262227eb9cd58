/*
 * Grows boxes through their corners, but tests and transforms them through centre and half-size.
 */
#include "platform/base/math/bounds.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

}  // namespace

void Bounds::Encapsulate(Vector3 point) {
    *this = MinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = MinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

// A point is tested as a box of no size, so points on a face count as inside.
bool Bounds::Contains(Vector3 point) const {
    return Intersects(Bounds(point, Vector3::Zero()));
}

bool Bounds::Intersects(const Bounds& other) const {
    // Centres 5 apart with half-sizes 2 and 3 leave a gap of 0, which still counts as touching.
    const Vector3 gap = Abs(center - other.center) - extents - other.extents;
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    Bounds result;
    result.center = matrix.MultiplyPoint3x4(center);
    // Each scaled column is half an edge of the moved box; absolute values stop opposite signs
    // cancelling.
    for (int axis = 0; axis < 3; ++axis) result.extents += Abs(matrix.columns[axis].XYZ() * extents[axis]);
    return result;
}

}  // namespace engine
