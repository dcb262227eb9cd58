/*
 * Holds what scripts and content ask of a rigid body until the physics step takes it. Enabling the
 * component enters it in the physics world, whose simulated body reads the settings, takes the
 * gathered force and writes the velocity back. Values that are not finite are refused here, before
 * they can reach the solver.
 */
#include "platform/physics/rigidbody.h"

#include "platform/base/error.h"
#include "platform/base/single.h"
#include "platform/physics/world/physics_world.h"
#include "platform/scene/component_type.h"

namespace engine {
namespace {

const RegisterComponent<Rigidbody> kRigidbodyType("Rigidbody");

constexpr float kLightest = 1e-6F;
constexpr float kHeaviest = 1e9F;

}  // namespace

EnumNames NamesOf(ForceMode) {
    return {{"Force", ForceMode::Force}, {"Impulse", ForceMode::Impulse}};
}

EnumNames NamesOf(RigidbodyConstraints) {
    using enum RigidbodyConstraints;
    return {{"None", None},
            {"FreezePosition", FreezePosition},
            {"FreezeRotation", FreezeRotation},
            {"FreezeAll", FreezeAll}};
}

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Add("mass", &Rigidbody::m_Mass)
        .Add("useGravity", &Rigidbody::useGravity)
        .Add("isKinematic", &Rigidbody::isKinematic)
        .Add("constraints", &Rigidbody::constraints);
}

float Rigidbody::GetMass() const {
    // Zero, negative and NaN masses all fail the comparison and count as the lightest; the field
    // itself keeps what was written.
    return m_Mass >= kLightest ? std::min(m_Mass, kHeaviest) : kLightest;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!velocity.IsFinite()) throw Error("the velocity of {0} must be finite", GetName());
    m_Velocity = velocity;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // Tests the sum, since two finite forces can overflow together.
    if (!(m_Force + force).IsFinite()) throw Error("the force on {0} must be finite", GetName());
    if (mode == ForceMode::Impulse) {
        // Mass 2 turns an impulse of 6 into 3 more units of velocity. `SetVelocity` checks again,
        // as dividing by a tiny mass can overflow.
        SetVelocity(m_Velocity + force / GetMass());
    } else {
        m_Force += force;
    }
}

void Rigidbody::OnEnabled() {
    Single<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisabled() {
    Single<PhysicsWorld>().Remove(*this);
}

}  // namespace engine
