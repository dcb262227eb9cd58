/*
 * Turns a collider's fields and transform into a volume in the world, and enters it in the physics
 * world while it is enabled. A derived class supplies the kind and extents, which the shared code
 * then places, turns and limits. A change of field or transform only marks the collider stale; the
 * physics world reads the volume again when it next needs it.
 */
#include "platform/physics/colliders/collider.h"

#include "platform/base/single.h"
#include "platform/physics/world/physics_world.h"
#include "platform/scene/component_type.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

const RegisterComponent<Collider> kColliderType("Collider");

// Whatever scripts and content say, the solver gets a shape of some thickness within the range of its arithmetic.
constexpr float kSmallestExtent = 0.0005F;
constexpr float kFarthest = 1e6F;

Vector3 Limited(Vector3 v, float low, float high) {
    // NaN fails the comparison and so becomes `low` instead of passing through.
    for (int axis = 0; axis < 3; ++axis) v[axis] = v[axis] >= low ? std::min(v[axis], high) : low;
    return v;
}

Vector3 Absolute(Vector3 v) {
    return Vector3::Max(v, -v);
}

}  // namespace

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("center", &Collider::m_Center).Add("isTrigger", &Collider::isTrigger);
}

Volume Collider::GetVolume() const {
    Volume volume = Shape(Absolute(transform().GetLossyScale()));
    volume.center = Limited(transform().TransformPoint(m_Center), -kFarthest, kFarthest);
    volume.rotation = transform().GetRotation();
    volume.extents = Limited(Absolute(volume.extents), kSmallestExtent, kFarthest);
    return volume;
}

Bounds Collider::GetBounds() const {
    const Volume volume = GetVolume();
    return Bounds({}, volume.extents * 2).Transformed(Matrix4x4::TRS(volume.center, volume.rotation, Vector3::One()));
}

void Collider::OnEnabled() {
    Single<PhysicsWorld>().Add(*this);
}

void Collider::OnDisabled() {
    Single<PhysicsWorld>().Remove(*this);
}

void Collider::MarkStale() {
    // A disabled collider has no entry to refresh, and enabling it reads the volume anew.
    if (IsActiveAndEnabled()) Single<PhysicsWorld>().MarkStale(*this);
}

}  // namespace engine
