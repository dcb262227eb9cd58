#pragma once

#include "platform/physics/colliders/collider.h"

namespace engine {

/// A capsule along its object's Y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius) { Change(m_Radius, radius); }
    /// From tip to tip.
    float GetHeight() const { return m_Height; }
    void SetHeight(float height) { Change(m_Height, height); }

private:
    Volume Shape(Vector3 scale) const override;

    float m_Radius = 0.5F;
    float m_Height = 2;
};

}  // namespace engine
