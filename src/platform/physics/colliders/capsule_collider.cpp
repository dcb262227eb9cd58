/*
 * Registers a capsule component whose shape stays round whatever the object's scale.
 */
#include "platform/physics/colliders/capsule_collider.h"

#include "platform/scene/component_type.h"

namespace engine {

const RegisterComponent<CapsuleCollider> kCapsuleColliderType("CapsuleCollider");

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Include<Collider>().Add("radius", &CapsuleCollider::m_Radius).Add("height", &CapsuleCollider::m_Height);
}

Volume CapsuleCollider::Shape(Vector3 scale) const {
    const float radius = std::abs(m_Radius) * std::max(scale.x, scale.z);
    // Never below the radius: radius 0.5 and height 0.6 at scale 1 give 0.5, a sphere, rather than
    // 0.3.
    const float halfHeight = std::max(radius, m_Height * scale.y / 2);
    return {.kind = Volume::Kind::Capsule, .extents = {radius, halfHeight, radius}};
}

}  // namespace engine
