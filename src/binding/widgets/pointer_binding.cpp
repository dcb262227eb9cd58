/*
 * Gives scripts the components that react to clicks and drags. One function binds four classes,
 * pairing the handler methods with the fields in which a script leaves its callbacks and their
 * parameters, and a single constant registers it.
 */
#include "binding/binding.h"
#include "binding/event_property.h"
#include "widgets/pointer/my_drag_object.h"
#include "widgets/pointer/pointer_trigger.h"
#include "widgets/pointer/ui_drag_ctrl.h"
#include "widgets/pointer/ui_event.h"

namespace {

// Click is built from the member pointer to OnClick, so its Get and Set serve that one event.
// OnClick is therefore reached through these two functions and not as a plain field like the
// callbacks of the other classes.
void BindPointerHelpers(script::Module& module) {
    using Click = EventProperty<&PointerTrigger::OnClick>;
    module.Class<PointerTrigger, Component>("PointerTrigger")
        .Method("OnPointerClick", &PointerTrigger::OnPointerClick)
        .Property("OnClick", Click::Get, Click::Set);

    // ListenType can be changed in two ways: SetListenType runs the component's own code, while
    // the field goes to the member directly.
    module.Class<UIEvent, engine::UiComponent>("UIEvent")
        .Method("SetListenType", &UIEvent::SetListenType)
        .Method("OnDrag", &UIEvent::OnDrag)
        .Method("OnPointerClick", &UIEvent::OnPointerClick)
        .Field("ListenType", &UIEvent::ListenType)
        .Field("OnEvent", &UIEvent::OnEvent);

    // The names are easy to mix up: OnBeginDrag and OnEndDrag are the handler methods, while
    // OnDragBegin and OnDragEnd, with the words swapped, are fields.
    module.Class<UIDragCtrl, engine::UiComponent>("UIDragCtrl")
        .Method("OnBeginDrag", &UIDragCtrl::OnBeginDrag)
        .Method("OnDrag", &UIDragCtrl::OnDrag)
        .Method("OnEndDrag", &UIDragCtrl::OnEndDrag)
        .Field("SweepLayer", &UIDragCtrl::SweepLayer)
        .Field("Viewport", &UIDragCtrl::Viewport)
        .Field("FstParam", &UIDragCtrl::FstParam)
        .Field("OnSweepObject", &UIDragCtrl::OnSweepObject)
        .Field("OnDragEnd", &UIDragCtrl::OnDragEnd)
        .Field("OnDragBegin", &UIDragCtrl::OnDragBegin)
        .Field("BeginPosition", &UIDragCtrl::BeginPosition);

    // The parameter fields differ in number: StartDragFunc and MouseUpFunc have one each,
    // DestroyFunc and DistanceFunc have two, and DragUpFunc has none. The one for MouseUpFunc is
    // called MouseUpParam, without the Func and the digit of the others.
    module.Class<MyDragObject, Component>("Tweens.MyDragObject")
        .Method("OnEnabled", &MyDragObject::OnEnabled)
        .Method("OnBeginDrag", &MyDragObject::OnBeginDrag)
        .Method("OnDrag", &MyDragObject::OnDrag)
        .Method("OnEndDrag", &MyDragObject::OnEndDrag)
        .Method("OnPointerUp", &MyDragObject::OnPointerUp)
        .Field("currPos", &MyDragObject::currPos)
        .Field("DropGoBackTime", &MyDragObject::DropGoBackTime)
        .Field("StartDragFunc", &MyDragObject::StartDragFunc)
        .Field("StartFuncParam1", &MyDragObject::StartFuncParam1)
        .Field("DestroyFunc", &MyDragObject::DestroyFunc)
        .Field("DestroyFuncParam1", &MyDragObject::DestroyFuncParam1)
        .Field("DestroyFuncParam2", &MyDragObject::DestroyFuncParam2)
        .Field("DistanceFunc", &MyDragObject::DistanceFunc)
        .Field("DistanceFuncParam1", &MyDragObject::DistanceFuncParam1)
        .Field("DistanceFuncParam2", &MyDragObject::DistanceFuncParam2)
        .Field("MouseUpFunc", &MyDragObject::MouseUpFunc)
        .Field("MouseUpParam", &MyDragObject::MouseUpParam)
        .Field("isTrigger", &MyDragObject::isTrigger)
        .Field("DragUpFunc", &MyDragObject::DragUpFunc);
}

const RegisterBinding kPointerHelpersBinding(BindPointerHelpers);

}  // namespace
