/*
 * Moves a row of UI children through fixed slots, so that a few children can show a long, circular
 * list. InitItems records each slot's position and size and must run before a move; the first and
 * last slots are hidden spares. Move starts a step, in which the incoming spare is filled by
 * script and the children tween to neighbouring slots. OnFrame ends the step by time, FinishStep
 * rotates items to match, and OnMoveEnd goes on to the next step or reports the selection.
 */
#include "widgets/carousels/enhanced_scroll_view_2d.h"

#include "platform/input/input.h"
#include "platform/ui/ui_tweens.h"
#include "widgets/script_calls.h"

using namespace engine;

namespace {

const RegisterComponent<EnhancedScrollView2D> kEnhancedScrollView2DType("EnhancedScrollView2D");

constexpr float kShortestSwipe = 10;  // pixels

Vector2 PointerPosition() {
    return Input::GetTouchCount() > 0 ? Input::GetTouch(0).position : Input::GetMousePosition();
}

}  // namespace

EnumNames NamesOf(EnhancedScrollView2D::ScrollDirType) {
    using enum EnhancedScrollView2D::ScrollDirType;
    return {{"Horizontal", Horizontal}, {"Vertical", Vertical}};
}

void EnhancedScrollView2D::Describe(Fields<EnhancedScrollView2D>& fields) {
    fields.Add("scrollRect", &EnhancedScrollView2D::scrollRect)
        .Add("selectIndex", &EnhancedScrollView2D::selectIndex)
        .Add("dataCount", &EnhancedScrollView2D::dataCount)
        .Add("viewCount", &EnhancedScrollView2D::viewCount)
        .Add("mDuration", &EnhancedScrollView2D::mDuration)
        .Add("mRate", &EnhancedScrollView2D::mRate)
        .Add("shouldFilter", &EnhancedScrollView2D::shouldFilter)
        .Add("m_dirType", &EnhancedScrollView2D::m_dirType);
}

void EnhancedScrollView2D::IntenalInit() {
    if (!scrollRect) return;
    scrollRect->OnPointerDown = [self = Ref(this)] {
        if (self) self->OnDragBegin();
    };
    scrollRect->OnPointerUp = [self = Ref(this)] {
        if (self) self->OnDragEnd();
    };
}

void EnhancedScrollView2D::OnDragBegin() {
    dragBeginPos = PointerPosition();
}

void EnhancedScrollView2D::OnDragEnd() {
    const Vector2 dragEndPos = PointerPosition();
    // A zero position stands for no press on record, and the exchange below restores it after each
    // swipe.
    if (dragBeginPos == Vector2() || dragEndPos == Vector2()) return;
    const Vector2 swipe = dragEndPos - std::exchange(dragBeginPos, {});
    // Horizontally, a swipe from x 300 to 200 gives 100 and moves Positive; vertically, a growing
    // y does. From -10 to 10 nothing moves.
    const float forward = m_dirType == ScrollDirType::Horizontal ? -swipe.x : swipe.y;
    if (forward > kShortestSwipe) Move(ViewMoveType::Positive, 1);
    if (forward < -kShortestSwipe) Move(ViewMoveType::Negative, 1);
}

void EnhancedScrollView2D::InitItems(int count) {
    const int children = transform().GetChildCount();
    if (children < 3) throw Error("{0} needs at least three children, and has {1}", GetName(), children);
    // A running step is brought to its end first, so that the loop below records whole slots and
    // not positions in mid-tween.
    if (isMove) FinishStep();
    StopAllRoutines();
    dataCount = count;

    items.clear();
    viewParams.clear();
    for (int id = 0; id < children; ++id) {
        RectTransform& child = RectTransform::Of(transform().GetChild(id).gameObject());
        const bool isSpare = id == 0 || id == children - 1;
        // With five children, slots 0 and 4 are spares, and slots 1, 2 and 3 get indices 2, 1 and
        // 0.
        items.push_back({child, isSpare ? kHidden : children - 2 - id});
        viewParams.push_back({child.GetAnchoredPosition(), child.GetSizeDelta()});
    }
    // Works on a copy, since Fill calls a script that may come back and rebuild items.
    for (const ScrollItem& item : std::vector(items)) {
        if (item.mine) item.mine->gameObject().SetActive(item.viewIndex != kHidden);
        if (item.viewIndex != kHidden) Fill(item);
    }
    OnViewChanged(true);
}

void EnhancedScrollView2D::OnItemClicked(std::string_view itemName) {
    for (int position = 0; position < ViewSize(); ++position) {
        const Ref<RectTransform> child = ViewItem(position).mine;
        if (position == selectIndex || !child || child->GetName() != itemName) continue;
        const int steps = position - std::clamp(selectIndex, 0, ViewSize() - 1);
        return Move(steps > 0 ? ViewMoveType::Positive : ViewMoveType::Negative, std::abs(steps));
    }
}

int EnhancedScrollView2D::GetItemViewIndex() const {
    // With 10 data and at most 10 views, last is 9: Positive goes from 9 to 0, Negative from 0 to
    // 9. With 2 data and 3 views, last is 2, an index without data that CheckIsOverDataCount steps
    // past.
    const int last = std::max({dataCount, viewCount, 1}) - 1;
    if (moveType == ViewMoveType::Positive) {
        const int before = ViewItem(ViewSize() - 1).viewIndex;
        return before >= last ? 0 : before + 1;
    }
    if (moveType != ViewMoveType::Negative) return 0;
    const int after = ViewItem(0).viewIndex;
    return after <= 0 ? last : after - 1;
}

// A request during a step is refused, not queued. Every child must still exist, because
// TweenToNeighbors dereferences all of them.
bool EnhancedScrollView2D::MayStep(ViewMoveType type) const {
    const bool isRefused = shouldFilter && type == ViewMoveType::Negative;
    return !isMove && !isRefused && !items.empty() &&
           std::ranges::all_of(items, [](auto& item) { return !!item.mine; });
}

void EnhancedScrollView2D::Move(ViewMoveType type, int steps) {
    if (!MayStep(type)) return;
    moveType = type;
    mInterval = steps;
    mCounter = 0;
    StartScroll();
}

void EnhancedScrollView2D::StartScroll() {
    isMove = true;
    moveTime = 0;
    IncomingSpare().viewIndex = GetItemViewIndex();
    TweenToNeighbors();
    const ScrollItem incoming = IncomingSpare();
    incoming.mine->gameObject().SetActive(true);
    Fill(incoming);
    OnViewChanged(false);
}

void EnhancedScrollView2D::TweenToNeighbors() {
    // A shift of size - 1 is one step back in the ring: with five slots, Negative sends 1 to 0 and
    // 0 to 4.
    const size_t toNeighbor = moveType == ViewMoveType::Positive ? 1 : items.size() - 1;
    for (size_t slot = 0; slot < items.size(); ++slot) {
        const Ref<RectTransform> child = items[slot].mine;
        const RectTransform& neighbor = *items[(slot + toNeighbor) % items.size()].mine;
        const auto move = Tweens::AnchoredPosition(child, neighbor.GetAnchoredPosition(), StepSeconds());
        const auto scale = Tweens::Scale(child, Vector3(neighbor.GetLocalScale().XY()), StepSeconds());
        move->SetEase(Ease::Linear);
        scale->SetEase(Ease::Linear);
        m_Tweens.insert(m_Tweens.end(), {move, scale});
    }
}

void EnhancedScrollView2D::OnFrame() {
    if (!isMove) return;
    moveTime += Time::GetUnscaledDeltaTime();
    if (moveTime > StepSeconds()) OnMoveEnd();
}

void EnhancedScrollView2D::FinishStep() {
    isMove = false;
    // The tweens run on game time, and may lag behind.
    for (const auto& tween : std::exchange(m_Tweens, {})) tween->Complete();
    const bool isPositive = moveType == ViewMoveType::Positive;
    // After a Positive step over five slots, the child from slot 4 comes to the front and the
    // others go up by one, so places in items match slots again. The child from slot 3 is now last
    // and becomes a spare.
    std::ranges::rotate(items, isPositive ? items.end() - 1 : items.begin() + 1);
    items.front().viewIndex = kHidden;
    items.back().viewIndex = kHidden;
    AutoResetViewItems();
}

void EnhancedScrollView2D::AutoResetViewItems() {
    for (int slot = 0; slot < std::ssize(items); ++slot) {
        const ScrollItem item = items[slot];
        if (!item.mine) continue;
        item.mine->SetSiblingIndex(slot);
        item.mine->SetAnchoredPosition(viewParams[slot].anchorPos);
        if (item.viewIndex != kHidden) item.mine->SetSizeDelta(viewParams[slot].size);
        if (item.viewIndex == kHidden && item.mine) item.mine->gameObject().SetActive(false);
    }
}

void EnhancedScrollView2D::OnMoveEnd() {
    FinishStep();
    // With mInterval 3, the first two ends lead to another step, and only the third reports the
    // selection as made.
    if (++mCounter < mInterval) {
        StartRoutine(WaitForScroll());
        return;
    }
    OnViewChanged(true);
    CheckIsOverDataCount();
}

Routine EnhancedScrollView2D::WaitForScroll() {
    co_await WaitForEndOfFrame();
    if (MayStep(moveType)) StartScroll();
}

void EnhancedScrollView2D::CheckIsOverDataCount() {
    // Each further step ends here again, so the row goes on until position 0 has data. With a
    // dataCount of 0 no index could pass, hence the first check.
    if (dataCount > 0 && ViewItem(0).viewIndex >= dataCount) Move(moveType, 1);
}

// The step is not reported, but the children do arrive, so that the next one starts from whole slots.
void EnhancedScrollView2D::OnDisabled() {
    if (isMove) FinishStep();
    StopAllRoutines();
}

void EnhancedScrollView2D::Fill(const ScrollItem& item) {
    if (item.mine) TellScript(onInitializeItemLua, mSelf, Ref(&item.mine->gameObject()), item.viewIndex);
}

// As a step starts, selected is false and the item is the one about to leave; once the row rests
// it is true.
void EnhancedScrollView2D::OnViewChanged(bool selected) {
    if (selectIndex < 0 || selectIndex >= ViewSize()) return;
    const ScrollItem item = ViewItem(selectIndex);
    if (item.mine) TellScript(onItemSelectedLua, mSelf, Ref(&item.mine->gameObject()), item.viewIndex, selected);
}
