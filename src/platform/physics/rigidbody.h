#pragma once

#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace engine {

/// A force acts during the next physics step; an impulse changes the velocity at once.
enum class ForceMode { Force, Impulse };
enum class RigidbodyConstraints { None, FreezePosition, FreezeRotation, FreezeAll };

EnumNames NamesOf(ForceMode);
EnumNames NamesOf(RigidbodyConstraints);

/// Moves its object by gravity, forces and collisions. Its shape is the solid colliders on and below the object.
class Rigidbody : public Component {
public:
    static void Describe(Fields<Rigidbody>& fields);

    float GetMass() const;
    void SetMass(float mass) { m_Mass = mass; }
    Vector3 GetVelocity() const { return m_Velocity; }
    /// These two throw on a value that is not finite.
    void SetVelocity(Vector3 velocity);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    bool useGravity = true;
    bool isKinematic = false;  // moved only through its transform
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

private:
    friend class SimulatedBody;

    void OnEnabled() override;
    void OnDisabled() override;

    float m_Mass = 1;
    Vector3 m_Velocity;
    Vector3 m_Force;  // gathered since the last step
};

}  // namespace engine
