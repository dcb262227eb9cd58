/*
 * Makes the scrolling list widgets and ReScrollRect usable from scripts. Each Bind function fills
 * in the tables of its classes on a script::Module, pairing a script name with a member pointer or
 * a delegate type. The grid and group lists start from one shared helper and then chain their own
 * members, while the list with differing item sizes and ReScrollRect build their tables from
 * nothing. The RegisterBinding constants at the end hand the functions over while the program
 * initialises its statics, so nothing here is called by name from other code.
 */
#include "binding/binding.h"
#include "widgets/lists/ui_diff_size_warp_content.h"
#include "widgets/lists/ui_group_warp_content.h"
#include "widgets/lists/ui_warp_content.h"

using namespace engine;

namespace {

/// Starts the table of a list with what all snapping lists have.
template <class List>
auto SnappingListClass(script::Module& module, const char* name) {
    // List has to supply AddInitFunction, the three Lua callback fields and the nested types
    // OnInitializeItem, OnStopFun and OnStartDragFun. A list that lacks one of them fails to
    // compile where the helper is instantiated, not at run time.
    auto table = module.Class<List, Component>(name);
    // The type of table depends on List, so Delegate with explicit template arguments needs the
    // template keyword; without it the compiler reads the angle bracket as less-than. Method and
    // Field deduce their arguments and do without it.
    table.Method("AddInitFunction", &List::AddInitFunction)
        .Field("onInitializeItemLua", &List::onInitializeItemLua)
        .Field("onBeginDragLua", &List::onBeginDragLua)
        .Field("onStopLua", &List::onStopLua)
        .template Delegate<typename List::OnInitializeItem>("OnInitializeItem")
        .template Delegate<typename List::OnStopFun>("OnStopFun")
        .template Delegate<typename List::OnStartDragFun>("OnStartDragFun");
    // The result of the chain above is dropped, so those calls must take effect through table
    // itself. The caller goes on chaining from the returned value, which keeps shared and own
    // members in one class table.
    return table;
}

// Adds what the grid list has beyond the shared members. GetCurrentScrollPerLineIndex is bound as
// a property with a getter alone, so despite its name scripts read it as a value, whereas
// getLocalPositionByIndex is a method that they call.
void BindGridList(script::Module& module) {
    using Self = UIWarpContent;
    SnappingListClass<Self>(module, "UIWarpContent")
        .Method("Init", &Self::Init)
        .Method("UpdateItem", &Self::UpdateItem)
        .Method("setUpdateRectItem", &Self::setUpdateRectItem)
        .Method("AddItem", &Self::AddItem)
        .Method("ClearItems", &Self::ClearItems)
        .Method("DelItem", &Self::DelItem)
        .Method("getLocalPositionByIndex", &Self::getLocalPositionByIndex)
        .Method("ContentPosY", &Self::ContentPosY)
        .Method("ResetPos", &Self::ResetPos)
        .Method("Refresh", &Self::Refresh)
        .Method("AimAtFirstPos", &Self::AimAtFirstPos)
        .Method("AimAtEndPos", &Self::AimAtEndPos)
        .Method("AimAtLastPos", &Self::AimAtLastPos)
        .Method("AimAtCenterPos", &Self::AimAtCenterPos)
        .Method("SetItemInView", &Self::SetItemInView)
        .Field("maxPerLine", &Self::maxPerLine)
        .Field("cellWidth", &Self::cellWidth)
        .Field("cellHeight", &Self::cellHeight)
        .Field("cellWidthSpace", &Self::cellWidthSpace)
        .Field("cellHeightSpace", &Self::cellHeightSpace)
        .Field("viewCount", &Self::viewCount)
        .Field("FixMaxCount", &Self::FixMaxCount)
        .Field("content", &Self::content)
        .Property("GetCurrentScrollPerLineIndex", &Self::GetCurrentScrollPerLineIndex);
}

// Init, AddItem, DelItem, ResetPos and cellHeight have the same script names as in the grid list
// but point to this class's own members. They are bound per class and not in the helper, so
// renaming one here leaves the grid list as it was.
void BindGroupList(script::Module& module) {
    using Self = UIGroupWarpContent;
    SnappingListClass<Self>(module, "UIGroupWarpContent")
        .Method("Init", &Self::Init)
        .Method("GetItemIndexInGroup", &Self::GetItemIndexInGroup)
        .Method("GetItemGroupId", &Self::GetItemGroupId)
        .Method("SetGroupOpen", &Self::SetGroupOpen)
        .Method("GetGroupCount", &Self::GetGroupCount)
        .Method("AddHeader", &Self::AddHeader)
        .Method("AddItem", &Self::AddItem)
        .Method("DelItem", &Self::DelItem)
        .Method("ResetPos", &Self::ResetPos)
        .Method("ClickHeader", &Self::ClickHeader)
        .Method("RefreshHeader", &Self::RefreshHeader)
        .Method("RefreshGroup", &Self::RefreshGroup)
        .Method("RefreshAll", &Self::RefreshAll)
        .Field("cellHeight", &Self::cellHeight)
        .Field("headerHeight", &Self::headerHeight);
}

void BindDiffSizeList(script::Module& module) {
    using Self = UIDiffSizeWarpContent;
    // Both fields are read-only to scripts: a script can look at an item's index and size but
    // cannot assign them.
    module.Class<ListItemData>("ListItemData")
        .ReadOnly("index", &ListItemData::index)
        .ReadOnly("itemSize", &ListItemData::itemSize);
    // This list does not go through SnappingListClass, so it binds onInitializeItemLua and
    // OnInitializeItem itself and has no onStopLua or onBeginDragLua. When a script leaves out the
    // last argument of AddItem, Defaults supplies kAppended; the braces turn it into a plain int
    // and refuse a narrowing conversion.
    module.Class<Self, Component>("UIDiffSizeWarpContent")
        .Method("SetSelf", &Self::SetSelf)
        .Method("AddItem", &Self::AddItem)
        .Defaults(int{Self::kAppended})
        .Method("Refresh", &Self::Refresh)
        .Method("ClearItems", &Self::ClearItems)
        .Method("OnPointerClick", &Self::OnPointerClick)
        .Method("OnClick", &Self::OnClick)
        .Method("OnProgress", &Self::OnProgress)
        .Field("layout", &Self::layout)
        .Field("spacing", &Self::spacing)
        .Field("needMoveTop", &Self::needMoveTop)
        .Field("lstData", &Self::lstData)
        .Field("lstTopData", &Self::lstTopData)
        .Field("itemPrefab", &Self::itemPrefab)
        .Field("alignment", &Self::alignment)
        .Field("onInitializeItemLua", &Self::onInitializeItemLua)
        .Field("onLoadHistoryItemLua", &Self::onLoadHistoryItemLua)
        .Field("onHistoryAddLua", &Self::onHistoryAddLua)
        .Field("onLoadNewItemLua", &Self::onLoadNewItemLua)
        .Field("onNewItemAddLua", &Self::onNewItemAddLua)
        .Property("_ScrollRect", &Self::_ScrollRect)
        .Property("_Content", &Self::_Content)
        .Delegate<Self::OnInitializeItem>("OnInitializeItem")
        .Delegate<Self::OnLoadHistoryItem>("OnLoadHistoryItem");
}

// OnPointerExit is a method here, while OnPointerDown, OnPointerUp, OnPointerDrag and OnExit are
// fields, each with a WithParam twin. The delegate types have names of their own, such as
// OnScrollBeginDrag, so the name of a field is not the name of a type.
void BindReScrollRect(script::Module& module) {
    using Self = ReScrollRect;
    module.Class<Self, ScrollRect>("ReScrollRect")
        .Method("OnBeginDrag", &Self::OnBeginDrag)
        .Method("OnDrag", &Self::OnDrag)
        .Method("OnEndDrag", &Self::OnEndDrag)
        .Method("OnPointerExit", &Self::OnPointerExit)
        .Field("OnPointerDown", &Self::OnPointerDown)
        .Field("OnPointerDownWithParam", &Self::OnPointerDownWithParam)
        .Field("OnPointerUp", &Self::OnPointerUp)
        .Field("OnPointerUpWithParam", &Self::OnPointerUpWithParam)
        .Field("OnPointerDrag", &Self::OnPointerDrag)
        .Field("OnPointerDragWithParam", &Self::OnPointerDragWithParam)
        .Field("OnExit", &Self::OnExit)
        .Field("OnExitWithParam", &Self::OnExitWithParam)
        .Delegate<Self::OnScrollBeginDrag>("OnScrollBeginDrag")
        .Delegate<Self::OnScrollBeginDragWithParam>("OnScrollBeginDragWithParam")
        .Delegate<Self::OnScrollEndDrag>("OnScrollEndDrag")
        .Delegate<Self::OnScrollEndDragWithParam>("OnScrollEndDragWithParam")
        .Delegate<Self::OnScrollDrag>("OnScrollDrag")
        .Delegate<Self::OnScrollDragWithParam>("OnScrollDragWithParam")
        .Delegate<Self::OnScrollExit>("OnScrollExit")
        .Delegate<Self::OnScrollExitWithParam>("OnScrollExitWithParam");
}

// These constants matter only for what their construction does. C++ builds them from top to bottom
// within this file but fixes no order against the constants of other source files, so a Bind
// function should not count on another file having registered first.
const RegisterBinding kGridListBinding(BindGridList);
const RegisterBinding kGroupListBinding(BindGroupList);
const RegisterBinding kDiffSizeListBinding(BindDiffSizeList);
const RegisterBinding kReScrollRectBinding(BindReScrollRect);

}  // namespace
