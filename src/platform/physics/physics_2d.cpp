/*
 * Finds where a line crosses the enabled edge colliders, without the solver that the 3D casts use.
 * Edges join a shared list while enabled, and a linecast tests each segment of those on the wanted
 * layers. Points are taken through the transform at the time of the cast, so a moved object needs
 * no refresh.
 */
#include "platform/physics/physics_2d.h"

#include "platform/base/single.h"
#include "platform/scene/component_type.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

const RegisterComponent<EdgeCollider2D> kEdgeCollider2DType("EdgeCollider2D");

struct EnabledEdges : std::vector<EdgeCollider2D*> {};

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// How far from `start` to `end` the segment between `a` and `b` is crossed.
std::optional<float> FindCrossing(Vector2 start, Vector2 end, Vector2 a, Vector2 b) {
    // From (0, -1) to (0, 1) across (-0.5, 0) to (0.5, 0), the skew is -2 and both numerators are
    // -1, so the crossing lies 0.5 along each.
    const float skew = Cross(end - start, b - a);
    // Parallel lines, and segments or casts of no length, would divide by zero.
    if (skew == 0) return std::nullopt;
    const float alongLine = Cross(a - start, b - a) / skew;
    const float alongSegment = Cross(a - start, end - start) / skew;
    const bool crosses = alongLine >= 0 && alongLine <= 1 && alongSegment >= 0 && alongSegment <= 1;
    return crosses ? std::optional(alongLine) : std::nullopt;
}

Vector2 WorldPoint(const EdgeCollider2D& edge, size_t index) {
    return edge.transform().TransformPoint(Vector3(edge.points[index])).XY();
}

}  // namespace

void EdgeCollider2D::Describe(Fields<EdgeCollider2D>& fields) {
    fields.Add("points", &EdgeCollider2D::points);
}

void EdgeCollider2D::OnEnabled() {
    Single<EnabledEdges>().push_back(this);
}

void EdgeCollider2D::OnDisabled() {
    std::erase(Single<EnabledEdges>(), this);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, LayerMask layers) {
    RaycastHit2D nearest;
    for (EdgeCollider2D* edge : Single<EnabledEdges>()) {
        if (!layers.Has(edge->gameObject().GetLayer())) continue;
        for (size_t i = 1; i < edge->points.size(); ++i) {
            const auto fraction = FindCrossing(start, end, WorldPoint(*edge, i - 1), WorldPoint(*edge, i));
            // The collider is checked first because the fraction of an empty result is 0, which no
            // crossing could beat.
            if (!fraction || (nearest.collider && *fraction >= nearest.fraction)) continue;
            nearest = {edge, start + (end - start) * *fraction, *fraction};
        }
    }
    return nearest;
}

}  // namespace engine
