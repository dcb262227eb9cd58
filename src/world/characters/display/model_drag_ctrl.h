#pragma once

#include "platform/input/gestures/recognizers.h"
#include "platform/render/cameras/camera.h"
#include "platform/scene/common.h"
#include "platform/script/callback.h"

/// Picks a model up with a long press, drags it over a plane and drops it on a slot; it also reports taps. Which
/// gestures it hears depends on the layer masks that are set when it is enabled.
class ModelDragCtrl : public Component {
public:
    /// `FstParam`, and a transform or nil.
    using Report = engine::Action<engine::LuaValue, engine::LuaValue>;

    static void Describe(Fields<ModelDragCtrl>& fields);

    ModelDragCtrl();

    /// Drops the drag under way and every callback but the click's.
    void Clear();
    /// Targets take its points as their local positions, so their parent must rest at the origin.
    void SetPlane(Vector3 point, Vector3 normal = {0, -1, 0}) { _movePlane = {normal, point}; }

    Ref<Transform> Target;
    LayerMask PickTargetLayer;
    LayerMask SweepLayer;  // the slots
    LayerMask ClickLayer;
    engine::LuaValue FstParam;
    Report OnPickTarget;
    Report OnSweepObject;
    Report OnDragEnd;
    Report OnClickObject;

protected:
    virtual void _OnBegin();
    virtual void _OnEnd();
    virtual void _OnPanning();
    virtual void _OnTap();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    static constexpr float _pressTime = 0.1F;

    Ref<engine::Camera> SceneCamera();
    /// The origin where the camera's ray misses the plane.
    Vector3 PlanePointAt(Vector2 screenPoint);

    const std::shared_ptr<engine::TapRecognizer> m_Tap = std::make_shared<engine::TapRecognizer>();
    const std::shared_ptr<engine::LongPressRecognizer> m_Press =
        std::make_shared<engine::LongPressRecognizer>(_pressTime);
    const std::shared_ptr<engine::AnyTouchRecognizer> m_Touch = std::make_shared<engine::AnyTouchRecognizer>();
    const std::shared_ptr<engine::PanRecognizer> m_Pan = std::make_shared<engine::PanRecognizer>();

    engine::Plane _movePlane;
    Ref<engine::Camera> _sceneCam;
    std::optional<Vector3> _targetRawPos;  // where the target was picked up
    Ref<Transform> _prev;                  // the slot under the finger
};
