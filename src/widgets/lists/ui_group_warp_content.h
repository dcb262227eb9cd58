#pragma once

#include <map>

#include "widgets/lists/list_item_pool.h"
#include "widgets/lists/snapping_list.h"

/// A vertical recycling list of groups that open and close. The header of an open group stays pinned at the top of
/// the view until the group's end pushes it out. Lists with templates of one name share their pools.
class UIGroupWarpContent : public SnappingList {
public:
    /// The object, its template's name, the number of the group or the item, and whether the group is open.
    struct OnInitializeItem : engine::Action<Ref<GameObject>, const std::string&, int, bool> {
        using Callback::Callback;
    };
    struct OnStopFun : engine::Action<> {
        using Callback::Callback;
    };
    struct OnStartDragFun : engine::Action<> {
        using Callback::Callback;
    };

    static void Describe(Fields<UIGroupWarpContent>& fields);

    /// One closed group for each count.
    void Init(const std::vector<int>& _iDataCounts);
    /// Appends an open group.
    void AddHeader(int _iAddCount);
    /// These two work on the end of a group.
    void AddItem(int _iGroupIndex, int _iAddCount);
    void DelItem(int _iGroupIndex, int _iDelCount);

    /// Items are numbered through all groups. These three give -1 for what does not exist.
    int GetItemGroupId(int totalIndex) const { return Locate(totalIndex).group; }
    int GetItemIndexInGroup(int totalIndex) const { return Locate(totalIndex).item; }
    int GetGroupCount(int _iGroupIndex) const;

    /// Opens or closes a group.
    void ClickHeader(int _iIndex);
    /// Sets the state only; it shows with the next layout.
    void SetGroupOpen(int _iGroupIndex, bool is_open);
    void ResetPos();

    void RefreshHeader(int _iIndex);
    void RefreshGroup(int _GroupIndex);
    void RefreshAll();

    float cellHeight = 0;
    float headerHeight = 0;
    OnInitializeItem onInitializeItem;

private:
    struct GroupWarpItemData;
    using Node = std::shared_ptr<GroupWarpItemData>;

    /// A header or an item.
    struct GroupWarpItemData {
        GroupWarpItemData(std::string name, float height) : Name(std::move(name)), Height(height), BoundY(height) {}

        std::string Name;  // of its template
        float Height;
        float BoundY;  // with the items of an open header
        int Index = 0;
        bool IsHeader = false;
        bool IsOpen = false;
        ListItemPool::Item ItemPoolCtrl;
        std::vector<Node> ChildItemList;
    };

    struct Place {
        int group = -1;
        int item = -1;
    };

    void SetUp() override;
    void OnScrolled() override { LayOut(); }
    void TellScriptOfPress() override { onBeginDragLua.TryCall(); }
    void TellScriptOfStop() override { onStopLua.TryCall(); }
    void OnDestroy() override;

    bool HasReferences() const;
    Node FindGroup(int index) const;
    Place Locate(int totalIndex) const;
    void AppendHeader(bool isOpen);
    void Resize(int group, std::int64_t count);
    void CheckTotal(const std::vector<int>& counts) const;
    void updateGroupList(std::vector<int> counts);
    void UpdateContentSize();

    void LayOut();
    /// Lays the nodes out from `offset` on, and advances it. False when a callback has started a newer pass.
    bool UpdateRecursively(const std::vector<Node>& nodes, float& offset);
    void PlaceNode(GroupWarpItemData& node, float offset);
    float CoveredHeight(const GroupWarpItemData& node) const;
    void Show(GroupWarpItemData& node, float offset);
    void Recycle(GroupWarpItemData& node);
    void Fill(const GroupWarpItemData& node);

    Ref<GameObject> goHeaderPrefab;
    float heightSpace = 0;
    float viewPixel = 200;  // the height of the view
    bool topHover = true;

    std::map<std::string, ListItemPool> ItemPool;
    std::vector<Node> groupList;
    std::vector<int> m_iDataCounts;    // as given to `Init`
    std::vector<int> GroupDataCounts;  // as they are now
    unsigned m_LayoutPass = 0;
};
