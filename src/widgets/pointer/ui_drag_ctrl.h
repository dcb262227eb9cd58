#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/ui_component.h"

/// Lets its element be dragged about a viewport, and reports which object of the 3D scene is under the pointer.
class UIDragCtrl : public engine::UiComponent,
                   public engine::BeginDragHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
public:
    static void Describe(Fields<UIDragCtrl>& fields);

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

    LayerMask SweepLayer;
    Ref<engine::RectTransform> Viewport;  // none: the UI canvas
    engine::LuaValue FstParam;            // the first argument of every callback
    engine::Action<const engine::LuaValue&> OnDragBegin;
    /// The object under the pointer is another now: its transform, or none.
    engine::Action<const engine::LuaValue&, const engine::LuaValue&> OnSweepObject;
    engine::Action<const engine::LuaValue&> OnDragEnd;
    Vector2 BeginPosition;

private:
    void OnCreate() override;
    Ref<engine::Camera> SceneCamera();
    std::optional<Vector2> PointInViewport(const engine::PointerEventData& event) const;
    void Sweep(Vector2 screenPoint);

    Ref<engine::Camera> _sceneCam;
    Vector2 _beginPoint;
    std::optional<Ref<Transform>> _prevTarget;  // set while an object is reported, even one that is destroyed by now
};
