/*
 * Shows a long list through a window of pooled objects that follows the scroll position. SetUp
 * builds one slot for each data item, scrolling to another line calls setUpdateRectItem, and that
 * takes objects from the pool for slots entering the window and returns those of slots leaving it.
 * The set m_Shown holds the indexes of the slots with objects and must change together with them.
 * Callbacks that fill an item may change the list, so the code compares m_WindowPass or looks a
 * slot up again after calling them.
 */
#include "widgets/lists/ui_warp_content.h"

#include "widgets/lists/item_count.h"

using namespace engine;

namespace {

const RegisterComponent<UIWarpContent> kUIWarpContentType("UIWarpContent");

}  // namespace

EnumNames NamesOf(UIWarpContent::Arrangement) {
    using enum UIWarpContent::Arrangement;
    return {{"Horizontal", Horizontal}, {"Vertical", Vertical}, {"Ignore", Ignore}};
}

void UIWarpContent::Describe(Fields<UIWarpContent>& fields) {
    using Self = UIWarpContent;
    fields.Include<SnappingList>()
        .Add("arrangement", &Self::arrangement)
        .Add("maxPerLine", &Self::maxPerLine)
        .Add("cellWidth", &Self::cellWidth)
        .Add("cellHeight", &Self::cellHeight)
        .Add("cellWidthSpace", &Self::cellWidthSpace)
        .Add("cellHeightSpace", &Self::cellHeightSpace)
        .Add("viewCount", &Self::viewCount)
        .Add("FixMaxCount", &Self::FixMaxCount)
        .Add("visibleCount", &Self::visibleCount)
        .Add("offsetForVisible", &Self::offsetForVisible)
        .Add("deleteLastSpace", &Self::deleteLastSpace)
        .Add("notIndexingAuto", &Self::notIndexingAuto)
        .Add("ChangeItemSize", &Self::ChangeItemSize)
        .Add("gridLayoutGroup", &Self::gridLayoutGroup)
        .Add("m_Image_Viewport", &Self::m_Image_Viewport);
}

void UIWarpContent::Init(int _iDataCount) {
    // Kept apart from dataCount, which ClearItems sets to 0 during SetUp and which AddItem and
    // DelItem change later.
    m_iDataCount = CheckedItemCount(*this, _iDataCount);
    RequestSetUp();
}

bool UIWarpContent::HasReferences() const {
    if (scrollRect && content && goItemPrefab) return true;
    Log::Error("异常:请检测<{0}>对象上UIWarpContent对应ScrollRect、Content、GoItemPrefab 是否存在值....{1} _{2}_{3}",
               GetName(), TextOf(scrollRect), TextOf(content), TextOf(goItemPrefab));
    return false;
}

void UIWarpContent::SetUp() {
    // Tested before anything is touched, so a missing reference leaves the present slots as they
    // are.
    if (!HasReferences()) return;
    const Vector2 topLeft(0, 1);
    // Set on the prefab before the pool receives it, so that the objects made from it have these
    // anchors too.
    RectTransform::Of(*goItemPrefab).SetAnchors(topLeft, topLeft);

    // Must come before the slots and the count are set, since it resets both. It also gives the
    // old objects back before the pool is prepared anew.
    ClearItems();
    for (int index = 0; index < m_iDataCount; ++index) m_kItemList.push_back({.Index = index});
    m_Pool.Prepare(ListItemPool::PrivateName(*goItemPrefab, *this), *goItemPrefab, content->gameObject());
    dataCount = m_iDataCount;
    UpdateContentSize();
    ListenToScrolling();
    DecideFixedGrid();

    Vector2 start = content->GetAnchoredPosition();
    // Only the scroll axis returns to the start; the other coordinate keeps its value.
    if (HasAxis()) start[Axis()] = 0;
    content->SetAnchoredPosition(start);
    setUpdateRectItem(0);
}

void UIWarpContent::DecideFixedGrid() {
    const bool hasFewItems = m_iDataCount <= FixMaxCount;
    // Once the grid is known, it can only be released here, and only if the list itself had fixed
    // it. With a FixMaxCount of 5, a first Init with 5 items fixes the grid, and a later one with
    // 6 releases it.
    if (gridLayoutGroup) {
        if (m_HasFixedGrid && !hasFewItems) SetFixedGrid(false);
        return;
    }
    gridLayoutGroup = content->GetComponent<GridLayoutGroup>();
    if (gridLayoutGroup) SetFixedGrid(hasFewItems);
}

// The grid and the scroll rect are never both enabled by this call, as a layout group would move
// the items that the window places.
void UIWarpContent::SetFixedGrid(bool isFixed) {
    m_HasFixedGrid = isFixed;
    gridLayoutGroup->SetEnabled(isFixed);
    scrollRect->SetEnabled(!isFixed);
    if (!m_Image_Viewport) m_Image_Viewport = GetComponent<Image>();
    if (m_Image_Viewport) m_Image_Viewport->SetRaycastTarget(!isFixed);
}

void UIWarpContent::setDataCount(int count) {
    if (Change(dataCount, count)) UpdateContentSize();
}

void UIWarpContent::AddItem(int dataIndex) {
    if (dataIndex < 0 || dataIndex > dataCount) return;
    // The new slot goes to the end wherever the item was inserted, because slots hold no data.
    // With 10 items, AddItem(3) appends slot 10, and the shown slots from 3 on are filled again
    // with their new items.
    m_kItemList.push_back({.Index = static_cast<int>(m_kItemList.size())});
    setDataCount(dataCount + 1);
    OnCountChanged(dataIndex);
}

void UIWarpContent::DelItem(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= dataCount || m_kItemList.empty()) return;
    // The last slot goes, whichever item was deleted. The list, m_Shown and the count agree again
    // before the object returns to the pool.
    WarpItemData last = m_kItemList.back();
    m_kItemList.pop_back();
    m_Shown.erase(last.Index);
    setDataCount(dataCount - 1);
    m_Pool.Recycle(last.ItemPoolCtrl);
    OnCountChanged(dataIndex);
}

void UIWarpContent::OnCountChanged(int firstMovedIndex) {
    // UpdateItem only sets marks and runs no callback, so m_Shown can be walked directly here,
    // without the copy that FillAgain needs.
    for (const int index : m_Shown) {
        if (index >= firstMovedIndex) UpdateItem(index);
    }
    setUpdateRectItem(CurrentLine());
}

void UIWarpContent::ClearItems() {
    // Stops a window pass that is still running further up the call stack.
    ++m_WindowPass;
    dataCount = 0;
    // Needs the slots to find their objects, so it runs before the list is cleared.
    RecycleAll();
    m_kItemList.clear();
}

void UIWarpContent::OnScrolled() {
    const int line = CurrentLine();
    if (line != curScrollPerLineIndex) setUpdateRectItem(line);
}

// Only the slots of the old and the new window are visited, so the length of the list costs nothing.
void UIWarpContent::setUpdateRectItem(int scrollPerLineIndex) {
    if (scrollPerLineIndex < 0) return;
    curScrollPerLineIndex = scrollPerLineIndex;
    const unsigned pass = ++m_WindowPass;
    const auto firstSlotOf = [this](std::int64_t line) {
        return static_cast<int>(std::clamp<std::int64_t>(line * ItemsPerLine(), 0, std::ssize(m_kItemList)));
    };
    const int first = firstSlotOf(scrollPerLineIndex);
    const int end = firstSlotOf(std::int64_t{scrollPerLineIndex} + viewCount);

    // A copy, because showing and recycling change m_Shown. Its ascending order means that
    // scrolling forward returns old objects to the pool before new ones are taken.
    std::set<int> slots = m_Shown;
    for (int index = first; index < end; ++index) slots.insert(index);
    for (const int index : slots) {
        index >= first&& index < end ? ShowItem(index) : RecycleItem(index);
        if (pass != m_WindowPass) return;
    }
}

// The pointer holds only until the slots change, so callers fetch it again after a callback.
WarpItemData* UIWarpContent::FindShown(int index) {
    const bool isShown = index >= 0 && index < std::ssize(m_kItemList) && m_kItemList[index].ItemPoolCtrl;
    return isShown ? &m_kItemList[index] : nullptr;
}

void UIWarpContent::ShowItem(int index) {
    if (!FindShown(index)) {
        const unsigned pass = m_WindowPass;
        ListItemPool::Item item = m_Pool.Take(index);
        // Taking an object may run code that changes the window. The index may then be stale, so
        // the object goes straight back.
        if (!item || pass != m_WindowPass) return m_Pool.Recycle(item);
        if (ChangeItemSize) RectTransform::Of(item->gameObject()).SetSizeDelta({cellWidth, cellHeight});
        m_kItemList[index].ItemPoolCtrl = item;
        m_Shown.insert(index);
        Fill(index);
    }
    // Looked up again, since the callbacks in Fill may have recycled or removed this slot. A slot
    // that was already shown is only placed anew.
    const WarpItemData* slot = FindShown(index);
    if (!slot) return;
    Transform& placed = slot->ItemPoolCtrl->transform();
    placed.SetLocalPosition(getLocalPositionByIndex(index));
    if (!notIndexingAuto) placed.SetSiblingIndex(index);
}

void UIWarpContent::RecycleItem(int index) {
    // Erased even when the slot has no object, so each round of RecycleAll shortens the set and
    // its loop ends.
    m_Shown.erase(index);
    if (WarpItemData* slot = FindShown(index)) m_Pool.Recycle(slot->ItemPoolCtrl);
}

void UIWarpContent::RecycleAll() {
    while (!m_Shown.empty()) RecycleItem(*m_Shown.begin());
}

void UIWarpContent::Fill(int index) {
    // The local reference keeps the object for the second callback, even if the first one changes
    // the slots.
    const Ref<GameObject> item = m_kItemList[index].ItemPoolCtrl->gameObject();
    Tell(onInitializeItem, item, index);
    TellScript(onInitializeItemLua, mSelf, item, index);
}

void UIWarpContent::UpdateItem(int index) {
    WarpItemData* slot = FindShown(index);
    // A slot without an object needs no mark, as it is filled when it enters the window. Several
    // marks in one frame lead to a single fill.
    if (!slot) return;
    slot->DirtyFlag = true;
    isDirty = true;
}

void UIWarpContent::Refresh() {
    FillAgain(false);
}

void UIWarpContent::FillAgain(bool onlyMarked) {
    for (const int index : ShownSlots()) {
        const WarpItemData* slot = FindShown(index);
        if (!slot || (onlyMarked && !slot->DirtyFlag)) continue;
        const unsigned pass = m_WindowPass;
        Fill(index);
        // A callback that changed the list may have marked this very slot anew.
        if (pass == m_WindowPass) m_kItemList[index].DirtyFlag = false;
    }
}

void UIWarpContent::TellScriptOfStop() {
    const Ref<Scrollbar> bar = scrollRect && HasAxis() ? scrollRect->GetScrollbar(Axis()) : nullptr;
    const float scrollBarValue = bar ? bar->GetValue() : 0;
    TellScript(onStopLua, mSelf, scrollBarValue);
}

void UIWarpContent::OnFrame() {
    SnappingList::OnFrame();
    // Reset before filling, so that an UpdateItem call from a callback is kept for the next frame.
    if (std::exchange(isDirty, false)) FillAgain(true);
}

void UIWarpContent::OnLateFrame() {
    // Cell sizes and spaces are public fields without setters, so the length is worked out again
    // each frame to pick up changes.
    UpdateContentSize();
    SnappingList::OnLateFrame();
}

void UIWarpContent::OnDestroy() {
    SnappingList::OnDestroy();
    onInitializeItem = nullptr;
    m_Shown.clear();  // their objects go with the pool
    ClearItems();
    m_Pool.Clear();
}
