#pragma once

#include "world/cameras/follow/map_camera_ctrl.h"

/// Ties a map scene to its camera control: it gives it the bounds of two corner markers, and runs it while enabled.
class GenericMapSceneCtrl : public Component {
public:
    static void Describe(Fields<GenericMapSceneCtrl>& fields);

    /// Replaces the camera control's two reports.
    void SetRayActions(const engine::Action<Ref<GameObject>>& tap, const engine::Action<float, float>& pan);

    std::shared_ptr<MapCameraCtrl> CameraCtrl;
    Ref<Transform> ModelRoot;  // for the scripts' models

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<Transform> _PointLB;
    Ref<Transform> _PointRT;
};
