#pragma once

#include "platform/input/gestures/recognizers.h"
#include "platform/render/cameras/camera.h"
#include "platform/script/callback.h"
#include "platform/tween/tweens.h"
#include "world/cameras/follow/head_look_camera.h"

/// The camera control of a map scene: it follows a target, lets the player drag the look point within the scene's
/// bounds, and reports taps. Its owner keeps it in a `shared_ptr` field.
class MapCameraCtrl {
public:
    using GlideCallBack = engine::Action<engine::TweenOf<Vector3>>;

    static void Describe(Fields<MapCameraCtrl>& fields);

    MapCameraCtrl();
    MapCameraCtrl(const MapCameraCtrl&) = delete;
    MapCameraCtrl& operator=(const MapCameraCtrl&) = delete;

    /// Between these two it listens to gestures, and has the shared zoom to itself.
    void Begin();
    void End();

    void CameraFollowTarget(const Ref<GameObject>& target, bool bImmediately);
    void ChangeCameraDistance(float offset);
    /// Glides the look point. `needClamp` keeps the look offset itself, not the point, within the bounds.
    void MoveCameraOffset(Vector3 offset, float time, bool needClamp, GlideCallBack onFinish = {});

    /// From x, z pairs. Without any, the bounds stay as they are.
    void InitSceneBound(const std::vector<float>& allpos);
    /// In x and z.
    static Vector3 Clamp(Vector3 value, Vector3 min, Vector3 max);

    /// The follow configuration; null when the scene gave none.
    HeadLookCameraConfigPtr HeadLook() const { return _headLookObj ? _headLookObj->m_Config : nullptr; }
    Ref<engine::Camera> SceneCamera();

    LayerMask EventLayer;      // what can be tapped
    float DragSpeed = 0.008F;  // units a pixel
    Vector3 PlayerLookPoint = Vector3::Up();
    bool NeedPanAction = true;
    Vector3 BoundsOffset;
    Ref<GameObject> Target;

    /// With none when the tap hit nothing.
    engine::Action<Ref<GameObject>> OnTapAction;
    /// The move in the world's x and z.
    engine::Action<float, float> OnPanAction;

private:
    void _OnGestureTap();
    void OnGesturePan();
    void PanLookOffset(HeadLookCameraConfig& config, Vector3 move) const;
    /// These two throw when the scene gave none.
    HeadLookCameraConfigPtr RequireConfig() const;
    HeadLookCamera& RequireFollower() const;

    float _pathDistance = 0;  // the shared zoom from before `Begin`
    std::shared_ptr<engine::TapRecognizer> _tapRecognizer = std::make_shared<engine::TapRecognizer>();
    std::shared_ptr<engine::PanRecognizer> _panRecognizer = std::make_shared<engine::PanRecognizer>();
    ScopedConnection m_Tapped;
    ScopedConnection m_Panned;
    Ref<engine::Camera> _sceneCam;
    Ref<HeadLookCameraConfigObj> _headLookObj;
    Ref<HeadLookCamera> _camFollow;
    Quaternion _dragRot;  // from the screen's axes to the ground's
    Vector3 _minCorner;
    Vector3 _maxCorner;
};
