#pragma once

#include "platform/physics/colliders/collider.h"

namespace engine {

/// A box along its object's axes.
class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vector3 GetSize() const { return m_Size; }
    void SetSize(Vector3 size) { Change(m_Size, size); }

private:
    Volume Shape(Vector3 scale) const override;

    Vector3 m_Size = Vector3::One();
};

}  // namespace engine
