// Where a doll's node and model stand.
#include "platform/navigation/nav_mesh.h"
#include "world/characters/dolls/doll_control.h"

using namespace engine;

namespace {

constexpr float kBornSearchDistance = 500;

// Copies no scale, so each side keeps its own when control changes hands.
void CopyWorldPose(const Transform& from, Transform& to) {
    to.SetPosition(from.GetPosition());
    to.SetRotation(from.GetRotation());
}

}  // namespace

void DollControl::UpdateModelPos() {
    if (IsCustomCtrlModel || !m_ModelObj || !HoldsModel()) return;
    const Transform& node = transform();
    Transform& model = m_ModelObj->transform();
    const Ref<Transform> parent = model.GetParent();
    // The model hangs under another parent, so the node's world position is converted. With an
    // unrotated, unscaled parent at x = 10 and the node at x = 12, the model's local x is 2.
    // Rotation and scale are copied from local to local.
    const Vector3 position = parent ? parent->InverseTransformPoint(node.GetPosition()) : node.GetPosition();
    // Moving a model makes all its bones stale, and most dolls stand still.
    const bool isInPlace = model.GetLocalPosition() == position && model.GetLocalScale() == node.GetLocalScale() &&
                           model.GetLocalRotation() == node.GetLocalRotation();
    if (!isInPlace) model.SetLocalPose(position, node.GetLocalRotation(), node.GetLocalScale());
}

void DollControl::SetPosOffset(Vector3 offset) {
    // The model is not moved here; it follows at the next `UpdateModelPos`.
    transform().Translate(offset, Space::World);
}

void DollControl::SetRot(Vector3 euler) {
    transform().SetLocalEulerAngles(euler);
    UpdateModelPos();
}

void DollControl::SetPosRotScale(Vector3 position, Quaternion rotation, Vector3 scale) {
    transform().SetPosition(position);
    transform().SetLocalRotation(rotation);
    transform().SetLocalScale(scale);
    UpdateModelPos();
    // The agent tracks a position of its own and would otherwise pull the node back towards it.
    if (m_NavAgent) m_NavAgent->Warp(position);
}

void DollControl::SetPosRot(Vector3 position, Quaternion rotation, bool disableAgent) {
    if (m_NavAgent) m_NavAgent->SetEnabled(!disableAgent);
    SetPosRotScale(position, rotation, transform().GetLocalScale());
}

void DollControl::SetBornPos(Vector3 position, float yaw) {
    transform().SetPosition(position);
    transform().SetEulerAngles({0, yaw, 0});
    if (!m_NavAgent) return;
    // If no walkable point lies within 500 units, the node stays at the position given and the
    // agent is not warped.
    if (const auto hit = NavMesh::SamplePosition(position, kBornSearchDistance, NavMesh::kWalkable)) {
        m_NavAgent->Warp(hit->position);
    }
}

void DollControl::SetModelActive(bool active) {
    if (m_ModelObj && HoldsModel()) m_ModelObj->SetActive(active);
}

void DollControl::SetCustomCtrlModel(bool isCustom, bool place) {
    // Set even without a model, so one that arrives later is left to its other mover from the
    // start.
    IsCustomCtrlModel = isCustom;
    if (!place || !m_ModelObj || !HoldsModel()) return;
    if (isCustom) return CopyWorldPose(transform(), m_ModelObj->transform());
    // The node takes over from where the other mover left the model, so the next `UpdateModelPos`
    // does not make it jump.
    CopyWorldPose(m_ModelObj->transform(), transform());
    if (m_NavAgent) m_NavAgent->Warp(transform().GetPosition());
}
