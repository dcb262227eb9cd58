/*
 * Registers the ring list and two carousel scrollers with the script module. Each has its own bind
 * function and registration constant, and they share no state. Most entries point straight at C++
 * members, with lambdas where scripts need a shorter call or only write access. Script callbacks
 * such as CenterFunc and onItemSelectedLua are plain fields.
 */
#include "binding/binding.h"
#include "widgets/carousels/enhanced_scroll_view.h"
#include "widgets/carousels/enhanced_scroll_view_2d.h"
#include "widgets/lists/ui_ring_wrap_content.h"

using namespace engine;

namespace {

void BindRingList(script::Module& module) {
    using Self = UIRingWrapContent;
    // UpdateItemData is bound twice so that scripts may leave out the last argument:
    // UpdateItemData(3) becomes UpdateItemData(3, nullptr). The angle and radius fields drop the
    // m_ prefix in scripts, so the string and the member name differ on purpose and must be
    // matched by hand.
    module.Class<Self, Component>("UIRingWrapContent")
        .Method("SetDirection", &Self::SetDirection)
        .Method("SetShowType", &Self::SetShowType)
        .Method("UpdateItemData", &Self::UpdateItemData)
        .Method("UpdateItemData", [](Self& ring, int number) { ring.UpdateItemData(number, nullptr); })
        .Method("InitItem", &Self::InitItem)
        .Method("ReCreateAll", &Self::ReCreateAll)
        .Method("AddItem", &Self::AddItem)
        .Method("DelItem", &Self::DelItem)
        .Method("ClearItems", &Self::ClearItems)
        .Method("RemoveItem", &Self::RemoveItem)
        .Method("UpdateItemPostion", &Self::UpdateItemPostion)
        .Field("onInitializeItemLua", &Self::onInitializeItemLua)
        .Field("onInitializeItemLuaSelf", &Self::onInitializeItemLuaSelf)
        .Field("Radius", &Self::m_Radius)
        .Field("ItemRadius", &Self::m_ItemRadius)
        .Field("StartAngle", &Self::m_StartAngle)
        .Field("StartOffsetAngle", &Self::m_StartOffsetAngle)
        .Field("EndOffsetAngle", &Self::m_EndOffsetAngle)
        .Field("OneItemAngle", &Self::m_OneItemAngle)
        .Field("ItemOffsetAngle", &Self::m_ItemOffsetAngle)
        .Field("ViewItemNum", &Self::m_ViewItemNum)
        .Delegate<Self::OnInitializeItem>("OnInitializeItem");
}

void BindCarousel(script::Module& module) {
    using Self = EnhancedScrollView;
    module.Enum<SlideType>("SlideType");
    // CanSlide can only be written: the lambda stores the flag in canSlide, and no getter is bound
    // for scripts to read it back. Its script name also differs from the member's in the first
    // letter.
    module.Class<Self, Component>("EnhancedScrollView")
        .Method("InitScroll", &Self::InitScroll)
        .Method("StartSliding", &Self::StartSliding)
        .Method("ShowColliders", &Self::ShowColliders)
        .Method("HideColliders", &Self::HideColliders)
        .Method("GetCenterObj", &Self::GetCenterObj)
        .Method("SetPageGrayState", &Self::SetPageGrayState)
        .Field("dragOffset", &Self::dragOffset)
        .Field("playTime", &Self::playTime)
        .Field("centerIndex", &Self::centerIndex)
        .Field("CenterFunc", &Self::CenterFunc)
        .Field("ClickFunc", &Self::ClickFunc)
        .WriteOnly("CanSlide", [](Self& view, bool canSlide) { view.canSlide = canSlide; });
}

void BindLoopingScroller(script::Module& module) {
    using Self = EnhancedScrollView2D;
    // Unlike the ring list's fields, m_dirType keeps its prefix in scripts, so a lookup without it
    // would not match this entry.
    module.Class<Self, Component>("EnhancedScrollView2D")
        .Method("SetSelf", &Self::SetSelf)
        .Method("InitItems", &Self::InitItems)
        .Method("OnButtonClicked", &Self::OnButtonClicked)
        .Method("OnItemClicked", &Self::OnItemClicked)
        .Method("GetMoveFlag", &Self::GetMoveFlag)
        .Field("selectIndex", &Self::selectIndex)
        .Field("onInitializeItemLua", &Self::onInitializeItemLua)
        .Field("onItemSelectedLua", &Self::onItemSelectedLua)
        .Field("shouldFilter", &Self::shouldFilter)
        .Field("m_dirType", &Self::m_dirType);
}

const RegisterBinding kRingListBinding(BindRingList);
const RegisterBinding kCarouselBinding(BindCarousel);
const RegisterBinding kLoopingScrollerBinding(BindLoopingScroller);

}  // namespace
