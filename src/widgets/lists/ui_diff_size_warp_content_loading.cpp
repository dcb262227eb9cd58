/*
 * Brings in more items when a drag ends at either end of the list. A release with the scrollbar at
 * exactly 0 or 1 starts a load, which asks the script for items if none are staged, turns the
 * stage into a waiting batch, and after a short delay inserts, renumbers and lays it out.
 * Disabling the list puts waiting batches back on their stage.
 */
#include "widgets/lists/ui_diff_size_warp_content.h"
#include "widgets/script_calls.h"

// Asking for more items at the list's ends, and letting them in.

using namespace engine;

namespace {

constexpr float kSecondsBetweenLoads = 1;
constexpr float kSecondsBeforePlacing = 0.2F;

void Renumber(const ListItems& items, std::int64_t shift) {
    for (const auto& item : items) {
        if (item) item->index = Mathf::TruncateToInt(static_cast<double>(item->index + shift));
    }
}

}  // namespace

void UIDiffSizeWarpContent::ListenToDrags() {
    scrollRect->OnPointerDownWithParam = [self = Ref(this)](PointerEventData& event) {
        // The scroll view keeps this callback and may call it after the list is gone.
        if (self) self->dragBeginPos = event.position;
    };
    scrollRect->OnPointerUpWithParam = [self = Ref(this)](PointerEventData& event) {
        if (self) self->OnDragEnd(event.position);
    };
}

void UIDiffSizeWarpContent::OnDragEnd(Vector2 pointer) {
    dragEndPos = pointer;
    const Ref<Scrollbar> scrollbar = scrollRect->GetScrollbar(Axis());
    if (!scrollbar || !IsActiveAndEnabled()) return;
    const float value = scrollbar->GetValue();
    if (value == 0 || value == 1) StartRoutine(Load(value == 1));
}

Routine UIDiffSizeWarpContent::Load(bool isTop) {
    bool& mayLoad = isTop ? isLoadHistory : isLoadNew;
    // Further drags at this end do nothing until the wait below is over; the other end has its own
    // flag.
    if (!std::exchange(mayLoad, false)) co_return;
    if (Staged(isTop).empty()) TellScript(isTop ? onLoadHistoryItemLua : onLoadNewItemLua, mSelf);
    // Takes what was already staged or what the script staged during the call. Items staged later
    // wait for the next load.
    if (!lstData.empty()) SetDataNow(isTop);
    co_await WaitForSeconds(kSecondsBetweenLoads);
    mayLoad = true;
}

void UIDiffSizeWarpContent::SetDataNow(bool isTop) {
    if (Staged(isTop).empty() || !initialized || !IsActiveAndEnabled()) return;
    m_WaitingBatches.push_back({isTop, std::exchange(Staged(isTop), {})});
    StartRoutine(SetContentPos());
}

// All batches wait equally long, so they enter in the order they came.
Routine UIDiffSizeWarpContent::SetContentPos() {
    co_await WaitForSeconds(kSecondsBeforePlacing);
    const Batch batch = std::move(m_WaitingBatches.front());
    m_WaitingBatches.pop_front();
    Insert(batch);
    // The script call in Insert may have destroyed the list.
    if (!content || IsDestroyed()) co_return;
    SetContentSize();
    UpdateRectItem();

    float batchHeight = 0;
    for (int i = 0; i < std::ssize(batch.items); ++i) batchHeight += GetItemSize(i, batch.items).y + spacing.y;
    const float pulled = std::abs(dragEndPos.y - dragBeginPos.y);
    // For two items of 100 with a gap of 10 and a drag of 50, a top batch moves the content by 220
    // - 50 = 170, and a bottom batch by 50 + 110 = 160.
    const float shift = batch.isTop ? batchHeight - pulled : pulled + GetItemSize(0, batch.items).y + spacing.y;
    if (content) content->SetAnchoredPosition(content->GetAnchoredPosition() + Vector2(0, shift));
}

void UIDiffSizeWarpContent::Insert(const Batch& batch) {
    if (batch.isTop) {
        // Renumbering comes before the insert, while lstData holds only the old items. With 20
        // items and 3 staged as 0 to 2, a top batch turns the old ones into 3 to 22, and a bottom
        // batch becomes 20 to 22.
        Renumber(lstData, std::ssize(batch.items));
    } else {
        Renumber(batch.items, Count());
    }
    lstData.insert(batch.isTop ? lstData.begin() : lstData.end(), batch.items.begin(), batch.items.end());
    TellScript(batch.isTop ? onHistoryAddLua : onNewItemAddLua, mSelf);
}

void UIDiffSizeWarpContent::OnDisabled() {
    StopAllRoutines();
    // The stopped routines can no longer set these flags back, so loading would stay blocked.
    isLoadHistory = true;
    isLoadNew = true;
    // Going from the last batch to the first, each in front of the stage, keeps the order: with A
    // and B waiting and C staged, the stage becomes B C, then A B C.
    for (; !m_WaitingBatches.empty(); m_WaitingBatches.pop_back()) {
        const Batch& batch = m_WaitingBatches.back();
        ListItems& staged = Staged(batch.isTop);
        staged.insert(staged.begin(), batch.items.begin(), batch.items.end());
    }
}
