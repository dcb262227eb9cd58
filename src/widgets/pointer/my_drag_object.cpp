/*
 * The callbacks that are set decide what a drag does: with DragUpFunc the target follows the
 * pointer, and with DistanceFunc it rises one unit per event. When the drag ends, each of them
 * gets currPos before the strip returns to startPos.
 */
#include "widgets/pointer/my_drag_object.h"

#include "core/ui/ui_manager.h"

using engine::PointerEventData;

namespace {

const RegisterComponent<MyDragObject> kMyDragObjectType("MyDragObject");

constexpr float kStripHeight = 60;

}  // namespace

void MyDragObject::Describe(Fields<MyDragObject>& fields) {
    fields.Add("target", &MyDragObject::target).Add("DropGoBackTime", &MyDragObject::DropGoBackTime);
}

void MyDragObject::OnBeginDrag(PointerEventData&) {
    startPos = transform().GetLocalPosition();
    StartDragFunc(StartFuncParam1);
}

void MyDragObject::MoveTarget(Vector3 offset) {
    cacheTarget().SetLocalPosition(cacheTarget().GetLocalPosition() + offset);
    currPos = transform().GetLocalPosition();
}

void MyDragObject::OnDrag(PointerEventData& event) {
    // A delta of 10 at a width scale of 2 moves the target by 5.
    const Vector3 moved(event.delta.x / UIManager::ScreenWidthScale(), event.delta.y / UIManager::ScreenHeightScale(),
                        0);
    if (DragUpFunc) MoveTarget(moved);
    if (DistanceFunc) MoveTarget(Vector3::Up());
    // This comes after the moves, so currPos keeps the height from before. A strip that is its own
    // target and is dragged up by 5 records 65, then returns to 60.
    transform().SetLocalPosition(transform().GetLocalPosition().WithY(kStripHeight));
}

void MyDragObject::OnEndDrag(PointerEventData&) {
    if (DestroyFunc && !std::exchange(isTrigger, true)) DestroyFunc(DestroyFuncParam1, DestroyFuncParam2);
    if (DragUpFunc) {
        DragUpFunc(currPos);
        transform().SetLocalPosition(startPos);
    }
    if (DistanceFunc) {
        DistanceFunc(currPos, DistanceFuncParam1, DistanceFuncParam2);
        transform().SetLocalPosition(startPos);
    }
}

void MyDragObject::OnPointerUp(PointerEventData&) {
    if (MouseUpFunc && !std::exchange(isTrigger, true)) MouseUpFunc(MouseUpParam);
}
