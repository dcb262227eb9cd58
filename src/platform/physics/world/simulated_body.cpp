/*
 * Carries one rigid body's state into the solver before a step and back out after it. The
 * component and its transform are the authority between steps: place, velocity and settings are
 * handed over afresh each time, while only the spin lives on in the solver's object. That object
 * is built from the solid colliders the body carries, rebuilt when they change noticeably, and
 * dropped while the body is not free.
 */
#include "platform/physics/world/simulated_body.h"

#include "platform/scene/transform.h"

namespace engine {
namespace {

constexpr Vector3 kGravity = {0, -9.81F, 0};
constexpr float kTopSpeed = 1e4F;
constexpr float kAngularDamping = 0.05F;

// The tolerances absorb the rounding of world positions turned into relative ones, which would
// otherwise cause a rebuild in step after step.
bool IsSamePart(const Volume& a, const Volume& b) {
    constexpr float kShift = 0.001F;
    constexpr float kDegrees = 0.5F;
    return a.HasShapeOf(b) && Vector3::Distance(a.center, b.center) < kShift &&
           Quaternion::Angle(a.rotation, b.rotation) < kDegrees;
}

btVector3 Freedom(bool isFrozen) {
    return ToBullet(isFrozen ? Vector3::Zero() : Vector3::One());
}

}  // namespace

bool SimulatedBody::IsObstacle(const Collider& collider) {
    const Ref<Rigidbody> carrier = collider.gameObject().GetComponentInParent<Rigidbody>();
    return !collider.isTrigger && !(carrier && IsFree(*carrier));
}

bool SimulatedBody::IsFree(const Rigidbody& body) {
    return body.IsActiveAndEnabled() && !body.isKinematic && body.constraints != RigidbodyConstraints::FreezeAll;
}

bool SimulatedBody::Prepare() {
    // Taken even when the body is not free, so that forces do not pile up and burst out on
    // release.
    const Vector3 force = std::exchange(m_Body.m_Force, {});
    if (!IsFree(m_Body)) {
        m_Body.m_Velocity = {};
        Leave();
        return false;
    }
    std::vector<Volume> parts = CollectParts();
    // A rebuild starts with no spin, which is one more reason to avoid needless ones.
    if (!m_Object || !std::ranges::equal(parts, m_Parts, IsSamePart)) Enter(std::move(parts));
    ApplySettings();
    // Must follow `ApplySettings`, because Bullet scales the force by the linear factor when it is
    // applied.
    m_Object->applyCentralForce(ToBullet(force));
    return true;
}

void SimulatedBody::WriteBack() {
    if (!m_Object) return;
    const btTransform& pose = m_Object->getWorldTransform();
    // Comes first, so that a throw leaves the transform untouched.
    m_Body.SetVelocity(FromBullet(m_Object->getLinearVelocity()));
    m_Body.transform().SetPosition(FromBullet(pose.getOrigin()));
    m_Body.transform().SetRotation(FromBullet(pose.getRotation()));
}

std::vector<Volume> SimulatedBody::CollectParts() const {
    const Quaternion toBody = m_Body.transform().GetRotation().Inverse();
    std::vector<Volume> parts;
    for (const Ref<Collider>& collider : m_Body.gameObject().GetComponentsInChildren<Collider>()) {
        if (!collider->IsActiveAndEnabled() || collider->isTrigger) continue;
        // A collider that belongs to another body further down is that body's part.
        if (collider->gameObject().GetComponentInParent<Rigidbody>() != &m_Body) continue;
        Volume& part = parts.emplace_back(collider->GetVolume());
        // With the body unturned at (5, 0, 0), a collider centred at (6, 0, 0) gets (1, 0, 0).
        part.center = toBody * (part.center - m_Body.transform().GetPosition());
        part.rotation = toBody * part.rotation;
    }
    return parts;
}

void SimulatedBody::Enter(std::vector<Volume> parts) {
    Leave();
    m_Parts = std::move(parts);
    m_Shape = std::make_unique<btCompoundShape>();
    for (const Volume& part : m_Parts) {
        m_PartShapes.push_back(MakeShape(part));
        // The compound keeps a bare pointer, so `m_PartShapes` has to own the shape for as long.
        m_Shape->addChildShape(ToBullet(part.center, part.rotation), m_PartShapes.back().get());
    }
    m_Object = std::make_unique<btRigidBody>(m_Body.GetMass(), nullptr, m_Shape.get());
    // A sleeping body would be skipped by the solver and miss changes made through the component.
    m_Object->setActivationState(DISABLE_DEACTIVATION);
    m_Object->setDamping(0, kAngularDamping);
    m_World.addRigidBody(m_Object.get());
}

void SimulatedBody::Leave() {
    // Taken apart from the outside in: the world refers to the object, the object to the compound,
    // and the compound to the parts. Repeated calls do nothing.
    if (m_Object) m_World.removeRigidBody(m_Object.get());
    m_Object.reset();
    m_Shape.reset();
    m_PartShapes.clear();
}

void SimulatedBody::ApplySettings() {
    const btVector3 linear = Freedom(m_Body.constraints == RigidbodyConstraints::FreezePosition);
    const btVector3 angular = Freedom(m_Body.constraints == RigidbodyConstraints::FreezeRotation);
    btVector3 inertia(0, 0, 0);
    // Without parts there are no bounds to compute from. The inertia stays zero, which Bullet
    // treats as a body that cannot be turned.
    if (!m_Parts.empty()) m_Shape->calculateLocalInertia(m_Body.GetMass(), inertia);

    m_Object->setLinearFactor(linear);
    m_Object->setAngularFactor(angular);
    m_Object->setMassProps(m_Body.GetMass(), inertia);
    // Set after the mass, from which Bullet derives the force, and after `Enter`, where adding the
    // body gives it the world's own gravity.
    m_Object->setGravity(ToBullet(m_Body.useGravity ? kGravity : Vector3::Zero()));
    // A frozen position multiplies the velocity by zero, and `WriteBack` then stores that in the
    // component.
    m_Object->setLinearVelocity(ToBullet(Vector3::ClampMagnitude(m_Body.m_Velocity, kTopSpeed)) * linear);
    m_Object->setAngularVelocity(m_Object->getAngularVelocity() * angular);
    // Picks up moves that scripts made through the transform, and places a newly built object.
    m_Object->setCenterOfMassTransform(ToBullet(m_Body.transform().GetPosition(), m_Body.transform().GetRotation()));
}

}  // namespace engine
