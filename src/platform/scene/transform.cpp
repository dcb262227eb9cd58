/*
 * Stores a local pose and derives the world pose from it and the parents on demand. Every change
 * goes through InvalidateWorld, which marks the transform and all below it stale and tells their
 * watchers; the next read of the matrix rebuilds it from the nearest ancestor that is up to date.
 * World setters convert their value to local space and end in the local setters, where values are
 * checked. Rotations are combined apart from the matrix, so that scale does not distort them.
 */
#include "platform/scene/transform.h"

#include "platform/base/error.h"
#include "platform/scene/component_type.h"

namespace engine {
namespace {

const RegisterComponent<Transform> kTransformType("Transform");

void RequireFinite(bool isFinite, const Transform& transform, const char* what) {
    if (!isFinite) throw Error("the {0} of \"{1}\" must be finite", what, transform.GetName());
}

float ReciprocalOrZero(float value) {
    // Besides 0 this catches subnormal values, whose reciprocal could overflow to infinity.
    return std::isnormal(value) ? 1 / value : 0;
}

/// A negative scale mirrors the turns made below it, as it does the positions.
Quaternion Mirrored(Quaternion turn, Vector3 scale) {
    const Vector3 sign(Mathf::Sign(scale.x), Mathf::Sign(scale.y), Mathf::Sign(scale.z));
    // Only the signs matter, not the sizes. With scale (-1, 1, 1), turns about y and z are
    // reversed and a turn about x stays as it is.
    return {turn.x * sign.y * sign.z, turn.y * sign.x * sign.z, turn.z * sign.x * sign.y, turn.w};
}

}  // namespace

void Transform::Describe(Fields<Transform>& fields) {
    fields.Add("localPosition", &Transform::m_LocalPosition)
        .Add("localRotation", &Transform::m_LocalRotation)
        .Add("localScale", &Transform::m_LocalScale);
}

void Transform::OnFieldsChanged() {
    // The fields were written directly, past SetLocalRotation, so the unit length is restored
    // here.
    m_LocalRotation = m_LocalRotation.Normalized();
    InvalidateWorld();
}

void Transform::SetLocalPosition(Vector3 position) {
    RequireFinite(position.IsFinite(), *this, "position");
    if (position == m_LocalPosition) return;
    StoreLocalPosition(position);
    // Comes after the store, so the hook reads the new position. Setting an equal position does
    // not get here.
    OnLocalPositionSet();
}

void Transform::StoreLocalPosition(Vector3 position) {
    if (position == m_LocalPosition) return;
    m_LocalPosition = position;
    InvalidateWorld();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // The squared length is not finite if any component is NaN or infinite, so one test covers all
    // four.
    RequireFinite(std::isfinite(Quaternion::Dot(rotation, rotation)), *this, "rotation");
    if (rotation == m_LocalRotation) return;
    m_LocalRotation = rotation.Normalized();
    InvalidateWorld();
}

void Transform::SetLocalScale(Vector3 scale) {
    RequireFinite(scale.IsFinite(), *this, "scale");
    if (scale == m_LocalScale) return;
    m_LocalScale = scale;
    InvalidateWorld();
}

Quaternion Transform::GetRotation() const {
    LocalToWorldMatrix();  // whoever reads the pose is told of its next change
    Quaternion rotation = m_LocalRotation;
    // Each level's scale lies between its own rotation and those below it, so the turn gathered so
    // far is mirrored by that scale before the level's rotation is applied.
    for (const Transform* above = m_Parent; above; above = above->m_Parent)
        rotation = above->m_LocalRotation * Mirrored(rotation, above->m_LocalScale);
    return rotation;
}

Vector3 Transform::GetLossyScale() const {
    const Matrix4x4& world = LocalToWorldMatrix();
    const Quaternion toOwnAxes = GetRotation().Inverse();
    Vector3 scale;
    // Turned back into the object's own axes, each column has its scale on its own component, with
    // the sign kept. The other two components hold skew and are dropped.
    for (int axis = 0; axis < 3; ++axis) scale[axis] = (toOwnAxes * world.columns[axis].XYZ())[axis];
    return scale;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    if (!m_Parent) return SetLocalRotation(rotation);
    Quaternion local = m_Parent->GetRotation().Inverse() * rotation;
    // Undoes the mirroring that GetRotation applies. Mirroring twice by the same scale changes
    // nothing and the order of the levels does not matter, so the same function serves both ways.
    for (const Transform* above = m_Parent; above; above = above->m_Parent)
        local = Mirrored(local, above->m_LocalScale);
    SetLocalRotation(local);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = (point - GetPosition()).Normalized();
    if (direction != Vector3::Zero()) SetRotation(Quaternion::LookRotation(direction, up));
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(GetPosition() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerAngles, Space space) {
    const Quaternion turn = Quaternion::Euler(eulerAngles);
    // A turn multiplied on the right acts about the object's own axes, one on the left about those
    // of the world.
    if (space == Space::Self) return SetLocalRotation(m_LocalRotation * turn);
    SetRotation(turn * GetRotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    const Vector3 worldAxis = space == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::AngleAxis(degrees, worldAxis) * GetRotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    SetPosition(point + Quaternion::AngleAxis(degrees, axis) * (GetPosition() - point));
    Rotate(axis, degrees, Space::World);
}

Matrix4x4 Transform::InverseLocalMatrix() const {
    const Vector3 scale(ReciprocalOrZero(m_LocalScale.x), ReciprocalOrZero(m_LocalScale.y),
                        ReciprocalOrZero(m_LocalScale.z));
    const Quaternion rotation = m_LocalRotation.Inverse();
    // Undoes move, rotation and scale in that order: without rotation, position 3 and scale 2 take
    // 7 to (7 - 3) / 2 = 2. The scale is a separate factor because TRS would apply it first, and
    // here it must come last.
    return Matrix4x4::Scale(scale) * Matrix4x4::TRS(rotation * -m_LocalPosition, rotation, Vector3::One());
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    // Inverting level by level, rather than inverting m_World, is what lets an axis of scale 0
    // give 0. The result is not cached, so each call walks up to the root.
    return m_Parent ? InverseLocalMatrix() * m_Parent->WorldToLocalMatrix() : InverseLocalMatrix();
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Subtracting first keeps the precision of points near an object that is far from the origin.
    return InverseTransformVector(point - GetPosition());
}

void Transform::SetHasChanged(bool changed) {
    LocalToWorldMatrix();  // a change is noticed only while the matrix is up to date
    m_HasChanged = changed;
}

void Transform::MarkWorldStale() {
    // Set before anyone is told, so that a watcher that reads the world pose has it rebuilt from
    // the new local one.
    m_IsWorldStale = true;
    for (Transform* child : m_Children) child->InvalidateWorld();
    for (Component* watcher : m_Watchers) {
        if (!watcher->m_IsDying) watcher->OnTransformChanged();
    }
}

void Transform::UpdateWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    // Asking the parent brings every stale ancestor up to date first. InvalidateWorld relies on
    // this: below a stale transform nothing is up to date, so it may stop there.
    m_World = m_Parent ? m_Parent->LocalToWorldMatrix() * local : local;
    m_IsWorldStale = false;
}

}  // namespace engine
