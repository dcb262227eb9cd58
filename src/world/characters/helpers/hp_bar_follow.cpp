/*
 * Runs its timers each frame, then projects the followed object through the main camera to the
 * screen and from there into the UI camera's space. `Delete` only starts a timer.
 */
#include "world/characters/helpers/hp_bar_follow.h"

#include "core/ui/panel_manager.h"
#include "platform/render/cameras/camera.h"

using namespace engine;

namespace {

const RegisterComponent<HPBarFollow> kHPBarFollowType("HPBarFollow");

constexpr float kDeleteDelay = 1.1F;

}  // namespace

void HPBarFollow::Describe(Fields<HPBarFollow>& fields) {
    fields.Add("FollowGameObject", &HPBarFollow::FollowGameObject).Add("offsetY", &HPBarFollow::offsetY);
}

void HPBarFollow::Delete() {
    m_kTimeMgr.Wait(kDeleteDelay, [this] { Destroy(gameObject()); });
}

void HPBarFollow::OnFrame() {
    // Comes before the early return, so a pending `Delete` still finishes when the followed object
    // or the camera is gone.
    m_kTimeMgr.OnUpdate(Time::GetDeltaTime());
    const Ref<Camera> camera = Camera::Main();
    if (!FollowGameObject || !camera) return;

    const Vector3 screenPoint = camera->WorldToScreenPoint(FollowGameObject->transform().GetPosition());
    const Ref<Camera> uiCamera = OrvoFramework::PanelManager::UICamera();
    transform().SetPosition(uiCamera ? uiCamera->ScreenToWorldPoint(screenPoint) : screenPoint);
    const Vector3 local = transform().GetLocalPosition();
    // Drops the depth that the projection brought along.
    transform().SetLocalPosition({local.x, local.y, 0});
}
