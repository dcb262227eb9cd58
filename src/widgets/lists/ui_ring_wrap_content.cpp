/*
 * Lays items on an arc that turns as the player drags, with objects made just for the slots near
 * the current turn. A drag sets the target angle and the velocity, OnLateFrame eases the current
 * angle towards that target, and UpdateItemPostion then turns the content and moves the window of
 * shown slots. The slots and the data count are separate state that some methods change apart, so
 * the window loop tests both. Callbacks may change the slots in the middle of a pass, which the
 * pass counter detects.
 */
#include "widgets/lists/ui_ring_wrap_content.h"

#include "platform/ui/rect/rect_utility.h"
#include "widgets/lists/item_count.h"

using namespace engine;

namespace {

const RegisterComponent<UIRingWrapContent> kUIRingWrapContentType("UIRingWrapContent");

constexpr float kSettled = 0.1F;  // degrees, and degrees a second

/// The unsigned angle from straight up; none at the origin.
std::optional<float> PointerAngle(Vector2 point) {
    const float distance = point.Magnitude();
    if (!(distance > 0)) return std::nullopt;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. The point
    // (0, 10) gives 0 and (10, 0) gives 90.
    return std::acos(std::clamp(point.y / distance, -1.0F, 1.0F)) * Mathf::kRad2Deg;
}

}  // namespace

EnumNames NamesOf(UIRingWrapContent::Direction) {
    using enum UIRingWrapContent::Direction;
    return {{"clockwise", clockwise}, {"contraclockwise", contraclockwise}};
}

EnumNames NamesOf(UIRingWrapContent::ShowType) {
    using enum UIRingWrapContent::ShowType;
    return {{"Normal", Normal}, {"Loop", Loop}};
}

void UIRingWrapContent::Describe(Fields<UIRingWrapContent>& fields) {
    using Self = UIRingWrapContent;
    // The data count, the slots and the turn are run-time state and stay out of this list.
    fields.Add("m_Content", &Self::m_Content)
        .Add("m_ItemPrefab", &Self::m_ItemPrefab)
        .Add("m_Radius", &Self::m_Radius)
        .Add("m_ItemRadius", &Self::m_ItemRadius)
        .Add("m_StartAngle", &Self::m_StartAngle)
        .Add("m_StartOffsetAngle", &Self::m_StartOffsetAngle)
        .Add("m_EndOffsetAngle", &Self::m_EndOffsetAngle)
        .Add("m_OneItemAngle", &Self::m_OneItemAngle)
        .Add("m_ItemOffsetAngle", &Self::m_ItemOffsetAngle)
        .Add("m_ViewItemNum", &Self::m_ViewItemNum)
        .Add("m_Elasticity", &Self::m_Elasticity)
        .Add("m_Inertia", &Self::m_Inertia)
        .Add("m_Viewport", &Self::m_Viewport)
        .Add("m_ViewRect", &Self::m_ViewRect)
        .Add("m_Direction", &Self::m_Direction)
        .Add("m_ShowType", &Self::m_ShowType);
}

void UIRingWrapContent::InitItem(int _iNum) {
    setDataCount(_iNum);
    ReCreateAll();
}

// Changes the count alone. The slots follow in ReCreateAll, and until then SetUpdateItems stops at
// whichever of the two ends first.
void UIRingWrapContent::setDataCount(int _iNum) {
    m_iDataCount = CheckedItemCount(*this, _iNum);
}

void UIRingWrapContent::ReCreateAll() {
    m_fCurContentAngle = 0;
    m_fTarContentAngle = 0;
    CalculateBaseValue();
    // Clearing before the resize gives every item a fresh slot; a resize alone would keep the old
    // slots and their objects.
    ClearItems();
    m_kItemList.resize(m_iDataCount);
    SetUpdateItems();
}

void UIRingWrapContent::AddItem() {
    m_kItemList.emplace_back();
    ++m_iDataCount;
    CalculateBaseValue();
    SetUpdateItems();
}

void UIRingWrapContent::DelItem(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= m_iDataCount) return;
    RemoveItem(dataIndex);
    --m_iDataCount;
    CalculateBaseValue();
    SetUpdateItems();
}

void UIRingWrapContent::RemoveItem(int _iIndex) {
    if (!HasSlot(_iIndex)) return;
    ++m_WindowPass;
    // A copy, since the erase below ends the slot itself. The object goes only once the list is
    // whole again.
    ItemData removed = m_kItemList[_iIndex];
    auto later = m_kItemList.erase(m_kItemList.begin() + _iIndex);
    // Later items move down one index, so they must be filled again under the new one: once slot 2
    // is gone, the old slot 3 is filled as 2.
    for (; later != m_kItemList.end(); ++later) later->DirtyFlag = true;
    Recycle(removed);
}

void UIRingWrapContent::ClearItems() {
    ++m_WindowPass;
    // The member list is already empty when the first object goes, so code run by Recycle finds no
    // half-cleared slots.
    for (ItemData& slot : std::exchange(m_kItemList, {})) Recycle(slot);
}

void UIRingWrapContent::UpdateItemData(int _iIndex, const FillFunction& _kFunc) {
    // An _iIndex of 3 fills slot 2, and the callbacks receive 2. A slot without an object is
    // skipped, as ShowItem fills it when it gets one.
    if (_iIndex < 1 || !HasSlot(_iIndex - 1)) return;
    const int index = _iIndex - 1;
    const Ref<GameObject> object = m_kItemList[index].ItemObj;
    if (!object) return;
    if (_kFunc) return _kFunc(onInitializeItemLuaSelf, object, index);
    onInitializeItemLua.TryCall(onInitializeItemLuaSelf, object, index);
}

void UIRingWrapContent::SetViewport(Ref<RectTransform> viewport) {
    m_Viewport = std::move(viewport);
    SetDirtyCaching();
}

void UIRingWrapContent::SetDirtyCaching() {
    CalculateBaseValue();
    UpdateItemPostion();
}

void UIRingWrapContent::CalculateBaseValue() {
    if (m_ViewItemNum <= 0) return;
    const auto arcOf = [this](int count) {
        // The gap after the last item is left out: with items of 25, gaps of 5, a start of 0 and 4
        // items, the arc runs from 0 to 115.
        return AngleBounds(m_StartAngle, m_StartAngle + Pitch() * count - m_ItemOffsetAngle);
    };
    m_ViewBound = arcOf(m_ViewItemNum);
    m_ContentBound = arcOf(m_iDataCount);
}

Vector3 UIRingWrapContent::getLocalPositionByIndex(int index) const {
    const float sign = m_Direction == Direction::contraclockwise ? -1 : 1;
    // Measured from the x axis. With a start of 90, a pitch of 30 and no offset, index 2 lies at
    // 150, or at 30 for contraclockwise.
    const float radians = (m_StartAngle + sign * (index * Pitch() + m_StartOffsetAngle)) * Mathf::kDeg2Rad;
    return {m_Radius * std::cos(radians), m_Radius * std::sin(radians), 0};
}

int UIRingWrapContent::getCurIndex() const {
    // A zero pitch gives 0 instead of a division by zero. The sign of the turn is dropped: at a
    // pitch of 30, turns of 65 and -65 both give 2.
    return Pitch() == 0 ? 0 : Mathf::TruncateToInt(std::abs(m_fCurContentAngle) / Pitch());
}

void UIRingWrapContent::UpdateItemPostion() {
    if (!m_Content || !Change(m_fPrevCurContentAngle, m_fCurContentAngle)) return;
    m_Content->SetEulerAngles({0, 0, m_fCurContentAngle});  // first, so that the items are set upright afterwards
    SetUpdateItems();
}

void UIRingWrapContent::SetUpdateItems() {
    const unsigned pass = ++m_WindowPass;
    // The window opens one slot early: with current index 2 and 4 visible items, slots 1 to 5 are
    // shown. The 64-bit sums cannot overflow, however large m_ViewItemNum is.
    const std::int64_t first = std::int64_t{getCurIndex()} - 1;
    // Showing an item runs callbacks that may add or remove slots. This pass then stops rather
    // than go on with stale indexes.
    for (int index = 0; index < m_iDataCount && HasSlot(index) && pass == m_WindowPass; ++index) {
        const bool isInWindow = index >= first && index <= first + m_ViewItemNum;
        isInWindow ? ShowItem(index) : Recycle(m_kItemList[index]);
    }
}

void UIRingWrapContent::ShowItem(int index) {
    if (m_ViewItemNum <= 0 || !m_ItemPrefab || !m_Content) return;
    Ref<GameObject> object = m_kItemList[index].ItemObj;
    if (!object) {
        object = Instantiate(*m_ItemPrefab, m_Content);
        // Instantiating may run code that removes slots, so the index is tested again before use.
        if (!object || !HasSlot(index)) return Destroy(object);
        object->SetName(Format("{0}{1}", m_ItemPrefab->GetName(), index));
        object->transform().SetLocalScale(Vector3::One());
        // Assigning a new slot value also sets DirtyFlag back to true, so an object made again for
        // a slot that was filled before is still filled.
        m_kItemList[index] = {object};
    }
    // Cleared before the callbacks run, so a mark that they set is not lost.
    const bool needsFilling = std::exchange(m_kItemList[index].DirtyFlag, false);
    object->transform().SetLocalPosition(getLocalPositionByIndex(index));
    // The world rotation, not the local one, so the content's turn does not tilt the item.
    object->transform().SetRotation({});
    object->SetActive(true);
    if (!needsFilling) return;
    Tell(onInitializeItem, object, index);
    onInitializeItemLua.TryCall(onInitializeItemLuaSelf, object, index);
}

// Objects are not pooled: a slot that leaves the window loses its object, and ShowItem makes and
// fills a new one when it returns.
void UIRingWrapContent::Recycle(ItemData& slot) {
    const Ref<GameObject> object = std::exchange(slot.ItemObj, nullptr);
    if (!object) return;
    Destroy(object);
    object->SetActive(false);  // or it would be drawn once more
}

std::optional<Vector2> UIRingWrapContent::PointerInPlane(const PointerEventData& event) const {
    const Ref<RectTransform> plane = m_ViewRect ? m_ViewRect : m_Viewport;
    return RectUtility::ScreenPointToLocalPoint(plane ? *plane : rectTransform(), event.position,
                                                event.GetPressEventCamera());
}

void UIRingWrapContent::OnBeginDrag(PointerEventData& event) {
    if (event.button != PointerButton::Left || !m_Content) return;
    // A press without a point in the plane is stored as the origin, which has no angle, so OnDrag
    // then leaves the turn alone for the whole gesture.
    m_PointerStartLocalCursor = PointerInPlane(event).value_or(Vector2());
    m_Dragging = true;
    m_BeginAngle = m_fCurContentAngle;
}

void UIRingWrapContent::OnDrag(PointerEventData& event) {
    if (event.button != PointerButton::Left || !m_Content) return;
    const auto pointer = PointerInPlane(event);
    if (!pointer) return;
    const auto start = PointerAngle(m_PointerStartLocalCursor);
    const auto before = PointerAngle(*pointer - event.delta);
    const auto now = PointerAngle(*pointer);
    if (!start || !before || !now) return;
    // Worked out from the whole drag, so steps do not add up errors: begun at a turn of 10 with
    // the pointer at 60, a pointer now at 85 gives 35.
    m_fTarContentAngle = m_BeginAngle + *now - *start;
    m_fVelocity = *before - *now;
    UpdateItemPostion();
}

void UIRingWrapContent::OnEndDrag(PointerEventData& event) {
    if (event.button == PointerButton::Left) m_Dragging = false;
}

void UIRingWrapContent::UpdateBounds() {
    constexpr float kMoved = 0.01F;
    if (!m_ContentBound) return;
    const float start = m_StartAngle + m_fCurContentAngle;
    if (std::abs(m_ContentBound->min() - start) > kMoved) m_ContentBound->SetMin(start);

    const bool springsBack = m_ShowType == ShowType::Normal && m_Direction == Direction::clockwise && !m_Dragging;
    if (!springsBack) return;
    // With a visible arc from 0 to 115, no end offset and content of 205, the last item rests at a
    // turn of 115 - 205 = -90. Content of 55 would give 60, which the minimum below brings down to
    // 0.
    const float end = m_ViewBound.max() - m_EndOffsetAngle;
    if (m_ContentBound->min() > m_ViewBound.min()) {
        m_fTarContentAngle = m_ViewBound.min() - m_StartAngle;
    } else if (m_ContentBound->max() < end) {
        // Items that do not fill the visible arc rest at its start, or the two rules would take turns for ever.
        m_fTarContentAngle = std::min(end - m_ContentBound->size(), m_ViewBound.min()) - m_StartAngle;
    }
}

void UIRingWrapContent::OnLateFrame() {
    if (!m_Content) return;
    // Comes first, so that a target out of range is corrected before this frame's easing.
    UpdateBounds();
    const float current = m_fCurContentAngle;
    if (std::abs(m_fVelocity) > kSettled || std::abs(m_fTarContentAngle - current) > kSettled) {
        // Takes the short way round: from 350 to a target of 10 the difference is 20, so the turn
        // eases to 370 and not back through 340 degrees.
        const float target = current + Mathf::DeltaAngle(current, m_fTarContentAngle);
        m_fCurContentAngle = Mathf::SmoothDamp(current, target, m_fVelocity, m_Elasticity, Mathf::kInfinity,
                                               Time::GetUnscaledDeltaTime());
    } else {
        // Near and slow enough, the turn lands exactly on the target, so the easing does not creep
        // on.
        m_fCurContentAngle = m_fTarContentAngle;
    }
    UpdateItemPostion();
}
