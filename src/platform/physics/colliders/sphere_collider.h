#pragma once

#include "platform/physics/colliders/collider.h"

namespace engine {

/// A sphere that grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius) { Change(m_Radius, radius); }

private:
    Volume Shape(Vector3 scale) const override;

    float m_Radius = 0.5F;
};

}  // namespace engine
