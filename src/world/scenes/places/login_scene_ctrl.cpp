/*
 * Shows one of two sets of scene objects and hides the other, going by the review flag as it
 * stands when the component is created; a later change of the flag has no effect here.
 */
#include "world/scenes/places/login_scene_ctrl.h"

#include "launch/update/resource_update_module.h"

namespace {

const RegisterComponent<LoginSceneCtrl> kLoginSceneCtrlType("LoginSceneCtrl");

constexpr int kNormalSet = 1;
constexpr int kReviewSet = 2;

}  // namespace

void LoginSceneCtrl::Describe(Fields<LoginSceneCtrl>& fields) {
    fields.Add("m_ShowObject", &LoginSceneCtrl::m_ShowObject).Add("m_ShowObject2", &LoginSceneCtrl::m_ShowObject2);
}

void LoginSceneCtrl::OnCreate() {
    Log::Info("LoginSceneCtrl.OnCreate");
    UpdateShow();
}

void LoginSceneCtrl::OnFirstFrame() {
    Log::Info("LoginSceneCtrl.OnFirstFrame");
}

void LoginSceneCtrl::UpdateShow() const {
    const bool isInReview = ResourceUpdateModule::ReviewMode;
    SetSceneObjectShowState(kNormalSet, !isInReview);
    SetSceneObjectShowState(kReviewSet, isInReview);
}

void LoginSceneCtrl::SetSceneObjectShowState(int set, bool show) const {
    // Any number but 1 picks the second list; empty entries are skipped.
    for (const Ref<GameObject>& object : set == kNormalSet ? m_ShowObject : m_ShowObject2) {
        if (object) object->SetActive(show);
    }
}
