/*
 * Hands a map's camera control the ground rectangle between two corner markers on the first frame,
 * and begins and ends that control as the component is enabled and disabled.
 */
#include "world/scenes/places/generic_map_scene_ctrl.h"

using namespace engine;

namespace {

const RegisterComponent<GenericMapSceneCtrl> kGenericMapSceneCtrlType("GenericMapSceneCtrl");

}  // namespace

void GenericMapSceneCtrl::Describe(Fields<GenericMapSceneCtrl>& fields) {
    fields.Add("CameraCtrl", &GenericMapSceneCtrl::CameraCtrl)
        .Add("ModelRoot", &GenericMapSceneCtrl::ModelRoot)
        .Add("_PointLB", &GenericMapSceneCtrl::_PointLB)
        .Add("_PointRT", &GenericMapSceneCtrl::_PointRT);
}

void GenericMapSceneCtrl::SetRayActions(const Action<Ref<GameObject>>& tap, const Action<float, float>& pan) {
    if (!CameraCtrl) throw Error("the map {0} has no CameraCtrl", GetName());
    CameraCtrl->OnTapAction = tap;
    CameraCtrl->OnPanAction = pan;
}

void GenericMapSceneCtrl::OnFirstFrame() {
    // A map without both markers gets no bounds from here.
    if (!CameraCtrl || !_PointLB || !_PointRT) return;
    const Vector3 leftBottom = _PointLB->GetPosition();
    const Vector3 rightTop = _PointRT->GetPosition();
    // Only x and z count: markers at (-10, 3, -5) and (10, 0, 5) give -10, -5, 10, 5.
    CameraCtrl->InitSceneBound({leftBottom.x, leftBottom.z, rightTop.x, rightTop.z});
}

void GenericMapSceneCtrl::OnEnabled() {
    if (CameraCtrl) CameraCtrl->Begin();
}

void GenericMapSceneCtrl::OnDisabled() {
    if (CameraCtrl) CameraCtrl->End();
}
