/*
 * Late in each frame, copies the main camera's rotation to the bar, places it at its parent plus
 * the offset, and sets a local scale that cancels the parent's. Without a main camera the bar
 * stays as it was.
 */
#include "world/characters/helpers/hp_bar_follow_3d_game_object.h"

#include "platform/render/cameras/camera.h"

using namespace engine;

namespace {

const RegisterComponent<HpBarFollow3DGameObject> kHpBarFollow3DGameObjectType("HpBarFollow3DGameObject");

constexpr float kScaleAtOneUnit = 0.003F;
constexpr float kDistanceExponent = 0.4F;
// The parents' scale is cut to five decimals, so that rounding does not resize the bar every frame.
constexpr float kParentScaleSteps = 100000;

}  // namespace

void HpBarFollow3DGameObject::Describe(Fields<HpBarFollow3DGameObject>& fields) {
    fields.Add("ExtraScale", &HpBarFollow3DGameObject::ExtraScale).Add("offset", &HpBarFollow3DGameObject::offset);
}

void HpBarFollow3DGameObject::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Transform& bar = transform();
    const Ref<Transform> parent = bar.GetParent();
    bar.SetRotation(camera->transform().GetRotation());
    if (parent) bar.SetPosition(parent->GetPosition() + offset);

    const float parentScale = parent ? parent->GetLossyScale().x : 1;
    const float parentFactor = std::trunc(parentScale * kParentScaleSteps) / kParentScaleSteps;
    // A parent scale below 0.00001 is cut to zero, and dividing by it would give no usable size.
    if (parentFactor == 0) return;
    const float distance = Vector3::Distance(camera->transform().GetPosition(), bar.GetPosition());
    // At a distance of 32 the power is 4, so with an `ExtraScale` of 1 the bar measures 0.012 in
    // the world; under a parent scaled by 2 its local scale is 0.006.
    const float scale = ExtraScale * kScaleAtOneUnit * std::pow(distance, kDistanceExponent) / parentFactor;
    if (bar.GetLocalScale().x != scale) bar.SetLocalScale(Vector3::One() * scale);
}
