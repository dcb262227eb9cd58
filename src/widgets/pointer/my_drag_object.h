#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"
#include "platform/ui/events/handlers.h"

/// A strip that is dragged sideways, reports where it was let go, and springs back.
class MyDragObject : public Component,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler,
                     public engine::PointerUpHandler {
public:
    using Value = engine::LuaValue;

    static void Describe(Fields<MyDragObject>& fields);

    void OnEnabled() override { isTrigger = false; }
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    Vector3 currPos;              // where the last move would have put it, before it is held to its height
    float DropGoBackTime = 0.5F;  // kept for scripts
    engine::Action<const Value&> StartDragFunc;
    Value StartFuncParam1;
    engine::Action<Vector3> DragUpFunc;
    engine::Action<Vector3, const Value&, const Value&> DistanceFunc;
    Value DistanceFuncParam1;
    Value DistanceFuncParam2;

    /// Of these two, only the first to be due runs, and only once until the strip is enabled again.
    engine::Action<const Value&, const Value&> DestroyFunc;
    Value DestroyFuncParam1;
    Value DestroyFuncParam2;
    engine::Action<const Value&> MouseUpFunc;
    Value MouseUpParam;
    bool isTrigger = false;

private:
    Transform& cacheTarget() const { return target ? *target : transform(); }
    void MoveTarget(Vector3 offset);

    Ref<Transform> target;
    Vector3 startPos;
};
