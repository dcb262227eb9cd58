/*
 * Registers a sphere component, which is described to the solver as a capsule.
 */
#include "platform/physics/colliders/sphere_collider.h"

#include "platform/scene/component_type.h"

namespace engine {

const RegisterComponent<SphereCollider> kSphereColliderType("SphereCollider");

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Include<Collider>().Add("radius", &SphereCollider::m_Radius);
}

Volume SphereCollider::Shape(Vector3 scale) const {
    const float radius = m_Radius * std::max({scale.x, scale.y, scale.z});
    // Equal extents leave the capsule no straight part: radius 0.5 under scale (1, 2, 3) gives 1.5
    // on each axis.
    return {.kind = Volume::Kind::Capsule, .extents = Vector3::One() * radius};
}

}  // namespace engine
