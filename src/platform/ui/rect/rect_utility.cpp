/*
 * Converts between screen points, world points and the local space of rectangles, and computes
 * boxes around rectangles. Screen points become a ray that is cut with the rectangle's plane, and
 * the hit is then taken into local space for the containment test. The box functions instead carry
 * local corners through a relative matrix. A missing camera means that screen and world
 * coordinates are the same.
 */
#include "platform/ui/rect/rect_utility.h"

namespace engine {
namespace {

/// From the local space of `node` to that of `space`. Below `space` it avoids the world, so that the result is exact
/// and holds while something further up has scale 0.
Matrix4x4 RelativeMatrix(const Transform& space, const Transform& node) {
    if (!node.IsChildOf(space)) return space.WorldToLocalMatrix() * node.LocalToWorldMatrix();
    Matrix4x4 matrix;
    for (const Transform* step = &node; step != &space; step = step->GetParent().Get()) {
        // Walking upwards, each parent's matrix goes on the left, so it acts after those of the
        // nodes below it.
        matrix = Matrix4x4::TRS(step->GetLocalPosition(), step->GetLocalRotation(), step->GetLocalScale()) * matrix;
    }
    return matrix;
}

std::array<Vector3, 4> CornersIn(const Transform& space, const RectTransform& rect) {
    const Matrix4x4 matrix = RelativeMatrix(space, rect);
    std::array<Vector3, 4> corners = rect.GetLocalCorners();
    for (Vector3& corner : corners) corner = matrix.MultiplyPoint3x4(corner);
    return corners;
}

// A world scale of 0 on x or y flattens the rectangle to a line or a point, and no local point can
// be worked back from that. The size of the rectangle itself is not looked at.
bool HasArea(const RectTransform& rect) {
    return rect.TransformVector(Vector3::Right()) != Vector3() && rect.TransformVector(Vector3::Up()) != Vector3();
}

}  // namespace

std::optional<Vector3> RectUtility::ScreenPointToWorldPoint(const RectTransform& rect, Vector2 screen,
                                                            const Ref<Camera>& camera) {
    const Plane plane(rect.GetForward(), rect.GetPosition());
    // Without a camera the ray starts at z 0, so a plane at negative z is found by the second try,
    // in the opposite direction.
    Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray(Vector3(screen), Vector3::Forward());
    std::optional<float> distance = plane.Raycast(ray);
    if (!distance && !camera) {
        ray.direction = Vector3::Back();  // an overlay has no eye to be behind
        distance = plane.Raycast(ray);
    }
    if (!distance) return std::nullopt;
    return ray.GetPoint(*distance);
}

std::optional<Vector2> RectUtility::ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screen,
                                                            const Ref<Camera>& camera) {
    const std::optional<Vector3> world = ScreenPointToWorldPoint(rect, screen, camera);
    if (!world) return std::nullopt;
    return rect.InverseTransformPoint(*world).XY();
}

bool RectUtility::ContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Ref<Camera>& camera) {
    // Comes first because the conversion to a local point needs an invertible scale.
    if (!HasArea(rect)) return false;
    const std::optional<Vector2> local = ScreenPointToLocalPoint(rect, screen, camera);
    return local && rect.GetRect().Contains(*local);
}

Vector2 RectUtility::WorldToScreenPoint(const Ref<Camera>& camera, Vector3 world) {
    return (camera ? camera->WorldToScreenPoint(world) : world).XY();
}

Rect RectUtility::RectIn(const Transform& space, const RectTransform& rect) {
    const std::array<Vector3, 4> corners = CornersIn(space, rect);
    Vector2 min = corners[0].XY();
    // Starting from a corner and not from zero keeps the origin out of the box when the rectangle
    // lies away from it.
    Vector2 max = min;
    for (const Vector3 corner : corners) {
        // All four corners count because rotation can make any of them the extreme one. A square
        // of 100 turned by 45 degrees gives a box about 141 wide.
        min = Vector2::Min(min, corner.XY());
        max = Vector2::Max(max, corner.XY());
    }
    return Rect::MinMax(min, max);
}

Bounds RectUtility::RelativeBounds(const Transform& space, const Transform& element) {
    std::optional<Bounds> bounds;
    for (const Ref<RectTransform>& rect : element.gameObject().GetComponentsInChildren<RectTransform>()) {
        for (const Vector3 corner : CornersIn(space, *rect)) {
            // The first corner starts a box of no size, so the origin is not drawn in. With no
            // rectangles at all, the result is a default Bounds.
            if (!bounds) bounds = Bounds(corner, {});
            bounds->Encapsulate(corner);
        }
    }
    return bounds.value_or(Bounds());
}

}  // namespace engine
