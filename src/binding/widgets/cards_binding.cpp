/*
 * Registers the hand card components with the script module. BindTarget binds the members that
 * drop and click cards have in common, and BindCards then chains on what is particular to each.
 * The drag card and the sorting component are bound in full on their own. Callback functions and
 * their parameters are plain fields, so scripts set them on the component.
 */
#include "binding/binding.h"
#include "widgets/cards/click_hand_card.h"
#include "widgets/cards/drag_hand_card.h"
#include "widgets/cards/drop_hand_card.h"
#include "widgets/cards/smooth_translate_sort_obj.h"

namespace {

// T is deduced from the table passed in, and must have each member named below or the build fails.
// A member added here therefore has to exist on both card classes.
template <class T>
script::TableBuilder<T> BindTarget(script::TableBuilder<T> table) {
    // Returning the table lets the caller carry on the chain with the members of its own class.
    return table.Method("OnEnabled", &T::OnEnabled)
        .Method("OnPointerEnter", &T::OnPointerEnter)
        .Method("OnPointerExit", &T::OnPointerExit)
        .Field("receivingObject", &T::receivingObject)
        .Field("OnPointerEnterFun", &T::OnPointerEnterFun)
        .Field("OnPointerEnterParam1", &T::OnPointerEnterParam1)
        .Field("OnPointerEnterParam2", &T::OnPointerEnterParam2)
        .Field("OnPointerExitFun", &T::OnPointerExitFun)
        .Field("OnPointerExitParam1", &T::OnPointerExitParam1)
        .Field("OnPointerExitParam2", &T::OnPointerExitParam2);
}

void BindCards(script::Module& module) {
    // The strings are what scripts look up. Renaming a C++ member without its pointer stops the
    // build, but changing a string compiles and only shows when a script uses the old name.
    module.Class<DragHandCard, Component>("DragHandCard")
        .Method("SetParent", &DragHandCard::SetParent)
        .Method("OnEnabled", &DragHandCard::OnEnabled)
        .Method("OnBeginDrag", &DragHandCard::OnBeginDrag)
        .Method("OnDrag", &DragHandCard::OnDrag)
        .Method("OnEndDrag", &DragHandCard::OnEndDrag)
        .Method("OnPointerDown", &DragHandCard::OnPointerDown)
        .Method("OnPointerUp", &DragHandCard::OnPointerUp)
        .Field("m_DraggingIcon", &DragHandCard::m_DraggingIcon)
        .Field("hasScroll", &DragHandCard::hasScroll)
        .Field("isDragX", &DragHandCard::isDragX)
        .Field("isDragY", &DragHandCard::isDragY)
        .Field("minDragOffset", &DragHandCard::minDragOffset)
        .Field("maxConstraintOffset", &DragHandCard::maxConstraintOffset)
        .Field("isSelf", &DragHandCard::isSelf)
        .Field("timeDelay", &DragHandCard::timeDelay)
        .Field("DragParam", &DragHandCard::DragParam)
        .Field("DropParam", &DragHandCard::DropParam)
        .Field("DragBeginFun", &DragHandCard::DragBeginFun)
        .Field("DragEndFun", &DragHandCard::DragEndFun)
        .Field("OnDragStay", &DragHandCard::OnDragStay);

    // The shared enter and exit members come first, then the drop handler with its own function
    // and parameter.
    BindTarget(module.Class<DropHandCard, Component>("DropHandCard"))
        .Method("OnDrop", &DropHandCard::OnDrop)
        .Field("GetDropFun", &DropHandCard::GetDropFun)
        .Field("DropParam", &DropHandCard::DropParam);

    BindTarget(module.Class<ClickHandCard, Component>("ClickHandCard"))
        .Method("OnPointerDown", &ClickHandCard::OnPointerDown)
        .Method("OnPointerUp", &ClickHandCard::OnPointerUp)
        .Method("OnPointerClick", &ClickHandCard::OnPointerClick)
        .Field("OnPointerClickFun", &ClickHandCard::OnPointerClickFun)
        .Field("OnPointerClickParam1", &ClickHandCard::OnPointerClickParam1)
        .Field("OnPointerClickParam2", &ClickHandCard::OnPointerClickParam2);

    module.Class<SmoothTranslateSortObj, Component>("SmoothTranslateSortObj")
        .Method("SmoothTranslateSort", &SmoothTranslateSortObj::SmoothTranslateSort);
}

const RegisterBinding kCardsBinding(BindCards);

}  // namespace
