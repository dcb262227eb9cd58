/*
 * Divides a scroll bar's range from 0 to 1 among the pages and eases the bar to the target value
 * of one of them. InitPages comes first, since it hooks up the drags, builds the ranges and makes
 * the markers. When a drag ends, the bar's value picks the page; clicks name theirs directly. Both
 * go through GlideTo, and OnFrame then moves the bar and has the scripts told about the markers.
 */
#include "widgets/scrolling/page_scroll_tool.h"

#include "services/files/friend_chat_tools.h"
#include "widgets/lists/item_count.h"
#include "widgets/script_calls.h"

using namespace engine;

namespace {

const RegisterComponent<PageScrollTool> kPageScrollToolType("PageScrollTool");

constexpr float SMOOTH_TIME = 0.1F;
constexpr float kArrived = 0.01F;

}  // namespace

void PageScrollTool::Describe(Fields<PageScrollTool>& fields) {
    fields.Add("bottomParent", &PageScrollTool::bottomParent)
        .Add("bottomPrefab", &PageScrollTool::bottomPrefab)
        .Add("m_Scrollbar", &PageScrollTool::m_Scrollbar);
}

void PageScrollTool::InitPages(int pageCount) {
    const Ref<ReScrollRect> rect = GetComponent<ReScrollRect>();
    if (!rect) throw Error("{0} needs a ReScrollRect to page", GetName());
    // A bar that is already set is kept. Otherwise bar 0 is taken before bar 1.
    if (!m_Scrollbar) m_Scrollbar = rect->GetScrollbar(0) ? rect->GetScrollbar(0) : rect->GetScrollbar(1);
    ListenToDrags(*rect);
    InitDataArray(CheckedItemCount(*this, pageCount, kMostItemObjects));
    MakeMarkers();
    if (pageNum > 0) ShowBottomHighLight(0);
}

void PageScrollTool::ListenToDrags(ReScrollRect& rect) {
    // The callback belongs to the scroll view, so it tests its handle on each call in case this
    // component has gone first.
    rect.OnPointerDown = [self = Ref(this)] {
        if (self) self->ScrollDragBegin();
    };
    rect.OnPointerUp = [self = Ref(this)] {
        if (self) self->ScrollDragEnd();
    };
}

void PageScrollTool::InitDataArray(int pageCount) {
    pageNum = pageCount;
    m_TargetPage = 0;
    mNeedMove = false;
    targetValues.clear();
    m_ScrollArray.clear();
    // At least 1, because a single page would otherwise divide by zero.
    const auto steps = static_cast<float>(std::max(pageCount - 1, 1));
    for (int page = 0; page < pageCount; ++page) {
        targetValues.push_back(page / steps);
        // Three pages give 2 steps, targets 0, 0.5 and 1, and ranges 0 to 0.25, 0.25 to 0.75 and
        // 0.75 to 1.25.
        m_ScrollArray.push_back({std::max((page - 0.5F) / steps, 0.0F), (page + 0.5F) / steps});
    }
    // The last range ends where the bar does. For a single page this widens 0 to 0.5 into the
    // whole bar.
    if (pageCount > 0) m_ScrollArray.back().maxValue = 1;
}

void PageScrollTool::MakeMarkers() {
    if (!bottomParent) return;
    FriendChatTools::DeleteAllChilds(bottomParent->gameObject());
    m_BtnArray.clear();
    // The references and the count are tested again in each round, because the script called at
    // its end may have changed them.
    while (bottomPrefab && bottomParent && std::ssize(m_BtnArray) < pageNum) {
        const Ref<GameObject> marker = Instantiate(*bottomPrefab, bottomParent);
        marker->transform().SetLocalPosition({});
        marker->transform().SetLocalScale(Vector3::One());
        m_BtnArray.push_back(marker);
        TellScript(onInitBottomItemLua, mSelf, marker, static_cast<int>(m_BtnArray.size()) - 1);
    }
}

void PageScrollTool::ScrollDragEnd() {
    CtrlScrollValue();
    // SmoothDamp carries this speed from frame to frame, so a glide after a drag starts from rest.
    mMoveSpeed = 0;
    GlideTo(m_TargetPage);
}

void PageScrollTool::CtrlScrollValue() {
    if (!m_Scrollbar) return;
    const float value = m_Scrollbar->GetValue();
    const auto holdsValue = [value](ActiveValue range) { return value >= range.minValue && value <= range.maxValue; };
    const auto page = std::ranges::find_if(m_ScrollArray, holdsValue);
    // A value outside 0 to 1 lies in no range, and the earlier target page stays.
    if (page != m_ScrollArray.end()) m_TargetPage = static_cast<int>(page - m_ScrollArray.begin());
}

void PageScrollTool::OnBottomClick(int page) {
    if (page < 0 || page >= pageNum) return;
    ShowBottomHighLight(page);
    GlideTo(page);
}

// The wide type lets the callers add or subtract 1 without overflow, and the check comes before
// the narrowing. A step beyond the first or last page does nothing.
void PageScrollTool::GlideTo(std::int64_t page) {
    if (page < 0 || page >= pageNum) return;
    m_TargetPage = static_cast<int>(page);
    mNeedMove = true;
}

void PageScrollTool::OnFrame() {
    if (!mNeedMove || !m_Scrollbar) return;
    // The index is valid because only GlideTo starts a move, after checking the page, and new
    // pages cancel a running one.
    const float target = targetValues[m_TargetPage];
    const float value = m_Scrollbar->GetValue();
    // Decided before the bar moves: within 0.01 of the target, the bar is set exactly on it and
    // the glide is over.
    mNeedMove = std::abs(value - target) >= kArrived;
    m_Scrollbar->SetValue(
        mNeedMove ? Mathf::SmoothDamp(value, target, mMoveSpeed, SMOOTH_TIME, Mathf::kInfinity, Time::GetDeltaTime())
                  : target);
    // A drag may end right on another page, with no glide at all.
    if (mNeedMove || curPageNum != m_TargetPage) ShowBottomHighLight(m_TargetPage);
}

// Every marker is reported, not just the current one, so that a script can also turn off the one
// it lit before.
void PageScrollTool::ShowBottomHighLight(int page) {
    curPageNum = page;
    for (int index = 0; index < std::ssize(m_BtnArray); ++index) {
        const bool isCurrent = index == page;
        TellScript(OnShowBottomItemLua, mSelf, m_BtnArray[index], index, isCurrent);
    }
}
