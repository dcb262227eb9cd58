/*
 * Registers a box component whose shape is its size under the object's scale.
 */
#include "platform/physics/colliders/box_collider.h"

#include "platform/scene/component_type.h"

namespace engine {

const RegisterComponent<BoxCollider> kBoxColliderType("BoxCollider");

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Include<Collider>().Add("size", &BoxCollider::m_Size);
}

Volume BoxCollider::Shape(Vector3 scale) const {
    // Halved, as extents reach from the centre: size 1 under scale 4 gives 2.
    return {.kind = Volume::Kind::Box, .extents = Vector3::Scale(m_Size, scale) / 2};
}

}  // namespace engine
