/*
 * Shows a long row or column of differently sized items with objects for just those near the view.
 * An append, a refresh or a scroll to another first item computes the window of items from the
 * scroll position, returns objects that left it to the pool, and fills and places the rest.
 * Positions are summed from the item sizes, so an item's index has to match its place in lstData.
 * Filling calls listeners and scripts that may change the list, so a pass counter ends a pass once
 * a newer one has begun.
 */
#include "widgets/lists/ui_diff_size_warp_content.h"

#include "platform/ui/canvas/canvas.h"
#include "platform/ui/rect/rect_utility.h"
#include "widgets/script_calls.h"

using namespace engine;

namespace {

const RegisterComponent<UIDiffSizeWarpContent> kUIDiffSizeWarpContentType("UIDiffSizeWarpContent");

Vector2 TopLeftOnScreen(const RectTransform& rect) {
    constexpr int kTopLeft = 1;
    const Canvas* canvas = Canvas::Above(rect);
    return RectUtility::WorldToScreenPoint(canvas ? canvas->GetEventCamera() : nullptr,
                                           rect.GetWorldCorners()[kTopLeft]);
}

}  // namespace

EnumNames NamesOf(UIDiffSizeWarpContent::Layout) {
    using enum UIDiffSizeWarpContent::Layout;
    return {{"Vertical", Vertical}, {"Horizontal", Horizontal}};
}

EnumNames NamesOf(UIDiffSizeWarpContent::Alignment) {
    using enum UIDiffSizeWarpContent::Alignment;
    return {{"Left", Left}, {"Mid", Mid}, {"Right", Right}, {"Top", Top}, {"Bottom", Bottom}};
}

void UIDiffSizeWarpContent::Describe(Fields<UIDiffSizeWarpContent>& fields) {
    using Self = UIDiffSizeWarpContent;
    fields.Add("layout", &Self::layout)
        .Add("spacing", &Self::spacing)
        .Add("needMoveTop", &Self::needMoveTop)
        .Add("itemPrefab", &Self::itemPrefab)
        .Add("alignment", &Self::alignment)
        .Add("scrollRect", &Self::scrollRect)
        .Add("content", &Self::content);
}

Ref<ReScrollRect> UIDiffSizeWarpContent::_ScrollRect() {
    if (!scrollRect) scrollRect = GetComponent<ReScrollRect>();
    return scrollRect;
}

Ref<RectTransform> UIDiffSizeWarpContent::_Content() {
    // The call to _ScrollRect fills the field that is read right after it.
    if (!content && _ScrollRect()) content = scrollRect->content;
    return content;
}

// Runs before the first item and again on each clear. A repeated run replaces the listeners,
// returns to the start of the list and empties it.
void UIDiffSizeWarpContent::Init() {
    if (!_ScrollRect() || !_Content() || !itemPrefab) {
        throw Error("the list {0} needs a ReScrollRect with a content, and an itemPrefab", GetName());
    }
    scrollRect->ValueChanged.Clear();
    m_ScrollListener = scrollRect->ValueChanged.Connect([this](Vector2) {
        // While the first item stays the same the window does too, and the objects move along with
        // the content.
        if (GetStartIndex() != lastStartInex) UpdateRectItem();
    });
    ListenToDrags();

    scrollRect->horizontal = Axis() == 0;
    scrollRect->vertical = Axis() == 1;
    Vector2 start = content->GetAnchoredPosition();
    start[Axis()] = 0;
    content->SetAnchoredPosition(start);
    scrollRectSize = scrollRect->GetViewRect().GetRect().Size();

    // A callback can clear the list in the middle of a pass; the new number stops that pass before
    // it shows items of the old list.
    ++m_WindowPass;
    lstData.clear();
    // This works on m_Shown, which holds its own references, so the objects are still found after
    // lstData is emptied.
    RecycleAllBut({});
    m_Pool.Prepare(ListItemPool::PrivateName(*itemPrefab, *this), *itemPrefab, content->gameObject());
}

void UIDiffSizeWarpContent::AddItem(int index, Vector2 size, int type) {
    // One NaN or infinite size would spoil the summed position of every item behind it.
    if (!Vector3(size).IsFinite()) throw Error("the size of item {0} of {1} must be numbers", index, GetName());
    // Init empties lstData, so it has to come before the item is stored. The flag is set after it,
    // so that the next call tries again if Init throws.
    if (!initialized) Init();
    initialized = true;
    const auto item = std::make_shared<ListItemData>(ListItemData{.index = index, .itemSize = size});
    if (type == kStagedAtTop) lstTopData.push_back(item);
    if (type == kStagedAtBottom) lstBottomData.push_back(item);
    if (type != kAppended) return;
    lstData.push_back(item);
    SetContentSize();
    SetData();
}

void UIDiffSizeWarpContent::ClearItems() {
    Init();
    content->SetSizeDelta({content->GetSizeDelta().x, 0});
    SetData();
}

void UIDiffSizeWarpContent::SetData() {
    // A column with 500 of content in a view of 300 is moved to 200, the part the view cannot
    // hold. Content that fits is not moved.
    const float hiddenHeight = GetContentSize().y - scrollRectSize.y;
    if (needMoveTop && hiddenHeight > 0) content->SetAnchoredPosition({0, hiddenHeight});
    UpdateRectItem();
}

float UIDiffSizeWarpContent::LengthBefore(int itemIndex) const {
    float length = 0;
    for (int i = 0; i < itemIndex; ++i) length += ExtentOf(i);
    return length;
}

Vector2 UIDiffSizeWarpContent::GetItemAnchorPos(int index) const {
    // An index past the end gets the last item's place. In an empty list the limit is -1 and the
    // length stays 0.
    const float length = LengthBefore(std::min(index, Count() - 1));
    return Axis() == 0 ? Vector2(length, 0) : Vector2(0, -length);
}

Vector2 UIDiffSizeWarpContent::GetContentSize() const {
    Vector2 size = scrollRectSize;
    size[Axis()] = LengthBefore(Count());
    return size;
}

void UIDiffSizeWarpContent::SetContentSize() {
    content->SetSizeDelta(GetContentSize());
}

int UIDiffSizeWarpContent::GetStartIndex() const {
    if (!content) return 0;
    const Vector2 position = content->GetAnchoredPosition();
    const float scrolled = Axis() == 0 ? -position.x : position.y;
    // With sizes of 100 and a spacing of 10, item 0 of a column stays first until 120 has been
    // scrolled, and item 1 from there to 230. In a row the gap is taken off instead, so item 0
    // gives way at 100.
    float passedAt = Axis() == 0 ? -spacing.x : spacing.y;
    for (int index = 0; index < Count(); ++index) {
        passedAt += ExtentOf(index);
        if (passedAt > scrolled) return index;
    }
    return 0;
}

int UIDiffSizeWarpContent::GetMaxShowItemNum() const {
    const int first = GetStartIndex();
    int end = first;
    // In a view of 300 with extents of 110, three items reach 330 and end the loop, and the result
    // is 4.
    for (float length = 0; end < Count() && length < scrollRectSize[Axis()]; ++end) length += ExtentOf(end);
    return end - first + 1;
}

void UIDiffSizeWarpContent::UpdateRectItem() {
    const unsigned pass = ++m_WindowPass;
    const int first = GetStartIndex();
    const int end = GetShownEnd(first);
    lastStartInex = first;

    // The window is copied because the callbacks in ShowItem may add to lstData or clear it, which
    // would invalidate its iterators.
    const ListItems window(lstData.begin() + first, lstData.begin() + end);
    RecycleAllBut(window);
    for (const auto& item : window) {
        if (pass != m_WindowPass) return;
        if (item) ShowItem(item);
    }
    // With 10 items and 4 counted as shown there are 8 possible first items, so progress runs from
    // 1/8 at item 0 to 1 at item 7.
    const int starts = std::max(Count() + 2 - GetMaxShowItemNum(), 1);
    OnProgress(Mathf::Clamp01(static_cast<float>(first + 1) / starts));
}

void UIDiffSizeWarpContent::RecycleAllBut(const ListItems& kept) {
    // The loop walks a copy, since it erases from m_Shown as it goes.
    for (const auto& item : ListItems(m_Shown)) {
        if (std::ranges::find(kept, item) != kept.end()) continue;
        std::erase(m_Shown, item);
        m_Pool.Recycle(item->ItemPoolCtrl);
    }
}

void UIDiffSizeWarpContent::ShowItem(const std::shared_ptr<ListItemData>& item) {
    if (!item->ItemPoolCtrl) {
        item->ItemPoolCtrl = m_Pool.Take(item->index);
        if (!item->ItemPoolCtrl) return;
        m_Shown.push_back(item);
        const Ref<GameObject> object = item->ItemPoolCtrl->gameObject();
        Tell(onInitializeItem, object, item->index);
        TellScript(onInitializeItemLua, mSelf, object, item->index);
    }
    // The callbacks may have cleared the list and with it taken the object away.
    if (!item->ItemPoolCtrl) return;
    // Items are placed on each pass and not just when taken, since a batch that enters at the top
    // renumbers and moves those already shown.
    RectTransform::Of(item->ItemPoolCtrl->gameObject()).SetAnchoredPosition(GetItemAnchorPos(item->index));
}

void UIDiffSizeWarpContent::OnPointerClick(PointerEventData& event) {
    if (!initialized || !scrollRect || !content) return;
    const Vector2 corner = TopLeftOnScreen(scrollRect->rectTransform());
    const Vector2 fromCorner = event.position - corner - content->GetAnchoredPosition();
    const Vector2 fromCenter = fromCorner - Vector2::Scale(content->GetRect().Size(), {0.5F, -0.5F});
    const int first = GetStartIndex();
    const int end = GetShownEnd(first);
    for (int index = first; index < end; ++index) {
        const Vector2 offset = fromCenter - GetItemAnchorPos(index);
        const Vector2 reach = GetItemSize(index, lstData) / 2;
        if (std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y) return OnClick(index);
    }
}

void UIDiffSizeWarpContent::OnDestroy() {
    // Stops a pass whose callback destroyed the list.
    ++m_WindowPass;
    m_ScrollListener.Disconnect();
    for (LuaFunction* function :
         {&onInitializeItemLua, &onLoadHistoryItemLua, &onHistoryAddLua, &onLoadNewItemLua, &onNewItemAddLua}) {
        function->Dispose();
    }
    m_Pool.Clear();
}
