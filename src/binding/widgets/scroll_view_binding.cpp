/*
 * Opens the scroll views and the prefab helper to scripts. The functions mostly map names straight
 * to members; the exceptions are a wrapper that starts a routine and the default arguments given
 * to the refill calls. The cell scroll view and its variant with bars are bound together because
 * one is the base of the other. A constant for each function registers it during static
 * initialisation.
 */
#include "binding/binding.h"
#include "widgets/lists/prefab_helper.h"
#include "widgets/scrolling/page_scroll_tool.h"
#include "widgets/scrolling/scroll_view_layout.h"
#include "widgets/scrolling/ui_scroll_rect_with_bar.h"

using namespace engine;

namespace {

// Reposition is the one method here that is not bound directly. In C++ it returns a routine that
// has to be started, so the lambda passes the result to StartRoutine on the same layout; bound as
// it is, a script would receive the routine and nothing would start it. The lambda returns
// nothing, so the script gets no handle to wait on.
void BindScrollViewLayout(script::Module& module) {
    using Self = ScrollViewLayout;
    module.Class<Self, Component>("ScrollViewLayout")
        .Method("SetRefreshFunc", &Self::SetRefreshFunc)
        .Method("LerpToIndex", &Self::LerpToIndex)
        .Method("getClosestIndex", &Self::getClosestIndex)
        .Method("Create", &Self::Create)
        .Method("CreateWithGameobject", &Self::CreateWithGameobject)
        .Method("Reposition", [](Self& layout) { layout.StartRoutine(layout.Reposition()); })
        .Method("OnBeginDrag", &Self::OnBeginDrag)
        .Method("OnDrag", &Self::OnDrag)
        .Method("OnEndDrag", &Self::OnEndDrag)
        .Field("itemPrefab", &Self::itemPrefab)
        .Field("LayoutParent", &Self::LayoutParent)
        .Field("scroll", &Self::scroll)
        .Field("anchorObject", &Self::anchorObject)
        .Field("CanLerp", &Self::CanLerp)
        .Field("lerpType", &Self::lerpType)
        .Field("anchorIndex", &Self::anchorIndex)
        .Field("currentSelectIndex", &Self::currentSelectIndex)
        .Field("startDragFunc", &Self::startDragFunc)
        .Field("onDraggingFunc", &Self::onDraggingFunc);
}

// The two callback fields differ in the case of their first letter, onInitBottomItemLua and
// OnShowBottomItemLua. Scripts must use them exactly so.
void BindPageScrollTool(script::Module& module) {
    using Self = PageScrollTool;
    module.Class<Self, Component>("PageScrollTool")
        .Method("SetSelf", &Self::SetSelf)
        .Method("OnLeftClick", &Self::OnLeftClick)
        .Method("OnRightClick", &Self::OnRightClick)
        .Method("OnBottomClick", &Self::OnBottomClick)
        .Method("InitPages", &Self::InitPages)
        .Method("SetSelectPage", &Self::SetSelectPage)
        .Field("onInitBottomItemLua", &Self::onInitBottomItemLua)
        .Field("OnShowBottomItemLua", &Self::OnShowBottomItemLua);
}

void BindCellScrollView(script::Module& module) {
    using Self = UIScrollRect;
    // Default arguments are not part of a C++ function's type and are lost through a member
    // pointer, so they are stated again here. Each Defaults call belongs to the Method just before
    // it: RefillCells called without its last argument receives 0, and so does RefillCellsFromEnd.
    // Moving a Method in between would give the 0 to the wrong one.
    module.Class<Self, UiComponent>("OrvoEngine.UI.UIScrollRect")
        .Method("RefillCells", &Self::RefillCells)
        .Defaults(0)
        .Method("RefillCellsFromEnd", &Self::RefillCellsFromEnd)
        .Defaults(0)
        .Method("RefreshCells", &Self::RefreshCells)
        .Method("ClearCells", &Self::ClearCells)
        .Method("ResetThreshold", &Self::ResetThreshold)
        .Method("ResetPos", &Self::ResetPos)
        .Field("Prefab", &Self::Prefab)
        .Field("DataCount", &Self::DataCount)
        .Field("FillCellAction", &Self::FillCellAction);
    // UIScrollRect is named as the base, so its cell methods and fields are not repeated here. The
    // two normalized positions have no setter and are read-only to scripts.
    module.Class<UIScrollRectWithBar, Self>("OrvoEngine.UI.UIScrollRectWithBar")
        .Property("HorizontalNormalizedPosition", &UIScrollRectWithBar::HorizontalNormalizedPosition)
        .Property("VerticalNormalizedPosition", &UIScrollRectWithBar::VerticalNormalizedPosition);
}

void BindPrefabHelper(script::Module& module) {
    using Self = PrefabHelper;
    // hasGrid is a plain field that scripts can set, while Grid offers only a getter.
    module.Class<Self, Component>("PrefabHelper")
        .Method("SetSelf", &Self::SetSelf)
        .Method("CheckAndCreateObjs", &Self::CheckAndCreateObjs)
        .Method("UpdateItem", &Self::UpdateItem)
        .Method("ResetObjPos", &Self::ResetObjPos)
        .Field("onInitializeItemLua", &Self::onInitializeItemLua)
        .Field("hasGrid", &Self::hasGrid)
        .Property("Grid", &Self::Grid);
}

const RegisterBinding kScrollViewLayoutBinding(BindScrollViewLayout);
const RegisterBinding kPageScrollToolBinding(BindPageScrollTool);
const RegisterBinding kCellScrollViewBinding(BindCellScrollView);
const RegisterBinding kPrefabHelperBinding(BindPrefabHelper);

}  // namespace
