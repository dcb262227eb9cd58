/*
 * Lays out groups of items under headers in one column, with objects only for what is in view.
 * Changes to the counts go through updateGroupList, which adjusts the nodes, numbers the items
 * through all groups, sizes the content and starts a layout. A layout walks headers and the items
 * of open groups with a running offset, and takes, places or recycles an object for each.
 * Scrolling and header clicks start a layout too. Since filling an object runs callbacks that can
 * start another layout, each pass compares its number with m_LayoutPass and stops when it is
 * outdated.
 */
#include "widgets/lists/ui_group_warp_content.h"

#include "widgets/lists/item_count.h"

using namespace engine;

namespace {

const RegisterComponent<UIGroupWarpContent> kUIGroupWarpContentType("UIGroupWarpContent");

constexpr int kHeadersAhead = 2;

}  // namespace

void UIGroupWarpContent::Describe(Fields<UIGroupWarpContent>& fields) {
    using Self = UIGroupWarpContent;
    fields.Include<SnappingList>()
        .Add("goHeaderPrefab", &Self::goHeaderPrefab)
        .Add("cellHeight", &Self::cellHeight)
        .Add("headerHeight", &Self::headerHeight)
        .Add("heightSpace", &Self::heightSpace)
        .Add("viewPixel", &Self::viewPixel)
        .Add("topHover", &Self::topHover);
}

void UIGroupWarpContent::Init(const std::vector<int>& _iDataCounts) {
    CheckTotal(_iDataCounts);
    m_iDataCounts = _iDataCounts;
    RequestSetUp();
}

bool UIGroupWarpContent::HasReferences() const {
    if (scrollRect && content && goItemPrefab && goHeaderPrefab) return true;
    Log::Error(
        "异常:请检测<{0}>对象上UIGroupWarpContent对应ScrollRect、Content、GoItemPrefab、GoHeaderPrefab "
        "是否存在值....{1} _{2}_{3}_{4}",
        GetName(), TextOf(scrollRect), TextOf(content), TextOf(goItemPrefab), TextOf(goHeaderPrefab));
    return false;
}

void UIGroupWarpContent::SetUp() {
    if (!HasReferences() || m_iDataCounts.empty()) return;
    const auto prepare = [this](GameObject& prefab, int countAhead) {
        // Pools are keyed by the template's name, the same name each node carries, so a node finds
        // its pool without a reference to the template.
        ItemPool[prefab.GetName()].Prepare(prefab.GetName(), prefab, content->gameObject(), countAhead);
    };
    prepare(*goItemPrefab, ListItemPool::kItemsAhead);
    prepare(*goHeaderPrefab, kHeadersAhead);

    // The pools have their objects back, which a pass that is under way must not use any more.
    for (const Node& header : std::exchange(groupList, {})) {
        header->ItemPoolCtrl = nullptr;
        for (const Node& item : header->ChildItemList) item->ItemPoolCtrl = nullptr;
    }
    while (groupList.size() < m_iDataCounts.size()) AppendHeader(false);
    ListenToScrolling();
    // The counts are passed by value, so m_iDataCounts keeps what Init was given while
    // GroupDataCounts follows later changes.
    updateGroupList(m_iDataCounts);
}

void UIGroupWarpContent::AppendHeader(bool isOpen) {
    // The node copies the height of this moment; a later change of headerHeight does not reach it.
    const auto header = std::make_shared<GroupWarpItemData>(goHeaderPrefab->GetName(), headerHeight);
    header->Index = static_cast<int>(groupList.size());
    header->IsHeader = true;
    header->IsOpen = isOpen;
    groupList.push_back(header);
}

void UIGroupWarpContent::AddHeader(int _iAddCount) {
    if (!HasReferences()) return;
    std::vector<int> counts = GroupDataCounts;
    counts.push_back(_iAddCount);
    CheckTotal(counts);
    // The header has to exist first, because updateGroupList looks up a node for each count.
    AppendHeader(true);
    updateGroupList(counts);
}

void UIGroupWarpContent::AddItem(int _iGroupIndex, int _iAddCount) {
    // The sum is formed in 64 bits, so a large addition cannot overflow before it is checked. An
    // unknown group gives -1 here and is turned away in Resize.
    if (_iAddCount > 0) Resize(_iGroupIndex, std::int64_t{GetGroupCount(_iGroupIndex)} + _iAddCount);
}

void UIGroupWarpContent::DelItem(int _iGroupIndex, int _iDelCount) {
    // Taking 3 from a group of 5 leaves 2. Taking 6 would give -1, which Resize refuses, so the
    // group keeps all 5.
    if (_iDelCount > 0) Resize(_iGroupIndex, std::int64_t{GetGroupCount(_iGroupIndex)} - _iDelCount);
}

void UIGroupWarpContent::Resize(int group, std::int64_t count) {
    // A count of 0 is accepted and leaves a header without items.
    if (!FindGroup(group) || count < 0 || !HasReferences()) return;
    std::vector<int> counts = GroupDataCounts;
    counts[group] = CheckedItemCount(*this, count);
    CheckTotal(counts);
    updateGroupList(counts);
}

void UIGroupWarpContent::CheckTotal(const std::vector<int>& counts) const {
    std::int64_t total = 0;
    // Negative counts add nothing, just as updateGroupList treats them as 0.
    for (const int count : counts) total += std::max(count, 0);
    CheckedItemCount(*this, total);
}

// Needs a header node for each count. Groups grow and shrink at their end, and nodes that stay
// keep their objects. Those objects are not filled again when their numbers change; RefreshGroup
// or RefreshAll does that.
void UIGroupWarpContent::updateGroupList(std::vector<int> counts) {
    std::vector<Node> removed;
    int nextIndex = 0;
    for (size_t group = 0; group < counts.size(); ++group) {
        counts[group] = std::max(counts[group], 0);
        std::vector<Node>& items = groupList[group]->ChildItemList;
        while (std::ssize(items) < counts[group]) {
            items.push_back(std::make_shared<GroupWarpItemData>(goItemPrefab->GetName(), cellHeight));
        }
        removed.insert(removed.end(), items.begin() + counts[group], items.end());
        items.resize(counts[group]);
        // Numbers run on through closed groups as well: counts of 3 and 2 give 0 to 2 and 3 to 4,
        // and one more item in the first group turns the second into 4 to 5.
        for (const Node& item : items) item->Index = nextIndex++;
    }
    GroupDataCounts = std::move(counts);
    // These nodes have left the tree, so the layout would not come across them and their objects
    // would stay in view.
    for (const Node& item : removed) Recycle(*item);
    UpdateContentSize();
    LayOut();
}

void UIGroupWarpContent::UpdateContentSize() {
    if (!content) return;
    // Starts one gap below zero because gaps lie only between rows. With a header of 40, two cells
    // of 30 and a gap of 5, an open group gives -5 + 45 + 70 = 110.
    float height = -heightSpace;
    for (const Node& header : groupList) {
        height += headerHeight + heightSpace;
        if (header->IsOpen) height += static_cast<float>(header->ChildItemList.size()) * (cellHeight + heightSpace);
    }
    content->SetSizeDelta({content->GetSizeDelta().x, height});
}

UIGroupWarpContent::Node UIGroupWarpContent::FindGroup(int index) const {
    return index >= 0 && index < std::ssize(groupList) ? groupList[index] : nullptr;
}

int UIGroupWarpContent::GetGroupCount(int _iGroupIndex) const {
    return FindGroup(_iGroupIndex) ? GroupDataCounts[_iGroupIndex] : -1;
}

// Walks the groups and takes off each count that the index lies beyond. With counts of 3 and 2,
// index 4 becomes 1 in the second group and gives group 1, item 1, while index 5 runs out of
// groups and gives -1 for both. Empty groups are passed over.
UIGroupWarpContent::Place UIGroupWarpContent::Locate(int totalIndex) const {
    for (int group = 0; totalIndex >= 0 && group < std::ssize(GroupDataCounts); ++group) {
        if (totalIndex < GroupDataCounts[group]) return {group, totalIndex};
        totalIndex -= GroupDataCounts[group];
    }
    return {};
}

void UIGroupWarpContent::ClickHeader(int _iIndex) {
    const Node header = FindGroup(_iIndex);
    if (!header) return;
    header->IsOpen = !header->IsOpen;
    // The header is filled before the layout so that the callbacks learn its new state; a layout
    // fills only objects it has just taken.
    Fill(*header);
    LayOut();
    UpdateContentSize();
}

void UIGroupWarpContent::SetGroupOpen(int _iGroupIndex, bool is_open) {
    if (const Node header = FindGroup(_iGroupIndex)) header->IsOpen = is_open;
}

void UIGroupWarpContent::ResetPos() {
    if (!scrollRect || !content) return;
    // Without this the remaining speed would carry the content away from the top again.
    scrollRect->StopMovement();
    content->SetAnchoredPosition({content->GetAnchoredPosition().x, 0});
}

void UIGroupWarpContent::RefreshHeader(int _iIndex) {
    if (const Node header = FindGroup(_iIndex)) Fill(*header);
}

void UIGroupWarpContent::RefreshGroup(int _GroupIndex) {
    const Node header = FindGroup(_GroupIndex);
    if (!header) return;
    // Filling runs callbacks that may add or remove items, so the loop walks a copy, which also
    // keeps the nodes alive.
    for (const Node& item : std::vector(header->ChildItemList)) Fill(*item);
    RefreshHeader(_GroupIndex);
}

void UIGroupWarpContent::RefreshAll() {
    for (const Node& header : std::vector(groupList)) {
        RefreshHeader(header->Index);
        RefreshGroup(header->Index);
    }
}

void UIGroupWarpContent::LayOut() {
    // The new number outdates a pass that is still running further up the call stack.
    ++m_LayoutPass;
    float offset = 0;
    UpdateRecursively(groupList, offset);
}

bool UIGroupWarpContent::UpdateRecursively(const std::vector<Node>& nodes, float& offset) {
    const unsigned pass = m_LayoutPass;
    for (size_t i = 0; i < nodes.size() && content; ++i) {
        // This copy keeps the node alive if a callback drops it from the list.
        const Node node = nodes[i];
        PlaceNode(*node, offset);
        // The newer pass has already laid out the whole list, so going on would place nodes by old
        // offsets. False travels up through the recursion and ends the outer loop as well.
        if (pass != m_LayoutPass) return false;
        offset += node->Height + heightSpace;
        if (node->IsOpen && !UpdateRecursively(node->ChildItemList, offset)) return false;
        // Items of a closed group take no height, but objects left from when it was open have to
        // go back.
        for (size_t item = 0; !node->IsOpen && item < node->ChildItemList.size(); ++item) {
            Recycle(*node->ChildItemList[item]);
        }
    }
    return true;
}

void UIGroupWarpContent::PlaceNode(GroupWarpItemData& node, float offset) {
    // An open header counts with all its items, so it keeps its object while any part of its group
    // is in view.
    node.BoundY = CoveredHeight(node);
    const float scrolled = content->GetAnchoredPosition().y;
    const float top = offset - scrolled;
    if (top + node.BoundY < 0 || top > viewPixel) return Recycle(node);
    const bool isPinned = topHover && node.IsOpen && top < 0;
    // The lowest place for a pinned header is the end of its group. With a header of 40, two cells
    // of 30, a gap of 5 and offset 0, the group covers 110 and this is 70: at a scroll of 50 the
    // header sits at 50, at 90 it stays at 70 and 20 of it has left the view.
    const float groupEnd = offset + node.BoundY - node.Height;
    Show(node, isPinned ? std::min(scrolled, groupEnd) : offset);
}

float UIGroupWarpContent::CoveredHeight(const GroupWarpItemData& node) const {
    float height = node.Height;
    if (!node.IsOpen) return height;
    for (const Node& item : node.ChildItemList) height += item->Height + heightSpace;
    return height;
}

void UIGroupWarpContent::Show(GroupWarpItemData& node, float offset) {
    const unsigned pass = m_LayoutPass;
    if (!node.ItemPoolCtrl) {
        node.ItemPoolCtrl = ItemPool[node.Name].Take();
        // The node stays without an object, and the next layout tries again.
        if (!node.ItemPoolCtrl) return;
        Transform& taken = node.ItemPoolCtrl->transform();
        node.IsHeader ? taken.SetAsLastSibling() : taken.SetAsFirstSibling();  // items slide under a pinned header
        Fill(node);
    }
    // The callbacks in Fill may have recycled the object or started a newer layout that already
    // placed it.
    if (!node.ItemPoolCtrl || pass != m_LayoutPass) return;
    Transform& placed = node.ItemPoolCtrl->transform();
    const Vector3 position = placed.GetLocalPosition();
    // Offsets grow downwards while y grows upwards, hence the sign. The template's x and z are
    // kept.
    placed.SetLocalPosition({position.x, -offset, position.z});
}

void UIGroupWarpContent::Recycle(GroupWarpItemData& node) {
    // Does nothing for a node without an object, so the layout can call it for whatever is out of
    // view.
    if (node.ItemPoolCtrl) ItemPool[node.Name].Recycle(node.ItemPoolCtrl);
}

void UIGroupWarpContent::Fill(const GroupWarpItemData& node) {
    if (!node.ItemPoolCtrl) return;
    const Ref<GameObject> object = node.ItemPoolCtrl->gameObject();
    // Listeners in C++ come before the script. Items pass false as the last value, since only
    // headers are ever opened.
    Tell(onInitializeItem, object, node.Name, node.Index, node.IsOpen);
    TellScript(onInitializeItemLua, mSelf, object, node.Name, node.Index, node.IsOpen);
}

void UIGroupWarpContent::OnDestroy() {
    // The base goes first: it disconnects the scroll listener, so no new layout starts from
    // scrolling while the pools are emptied, and it clears content, which ends a layout loop still
    // under way.
    SnappingList::OnDestroy();
    ++m_LayoutPass;
    onInitializeItem = nullptr;
    for (auto& [name, pool] : ItemPool) pool.Clear();
}
