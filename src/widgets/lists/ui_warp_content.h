#pragma once

#include <set>

#include "platform/ui/graphics/image.h"
#include "platform/ui/layout/grid_layout_group.h"
#include "widgets/lists/list_item_pool.h"
#include "widgets/lists/snapping_list.h"

/// The slot of one data item. It has an object only while it is in the list's window.
struct WarpItemData {
    int Index = 0;
    ListItemPool::Item ItemPoolCtrl;
    bool DirtyFlag = true;  // to be filled again in the next refresh pass
};

/// A list or grid of equal cells that shows any number of items through a window of a few pooled objects. A script
/// owns the data, and fills an object whenever it comes to show another item.
class UIWarpContent : public SnappingList {
public:
    enum class Arrangement { Horizontal, Vertical, Ignore };
    struct OnInitializeItem : engine::Action<Ref<GameObject>, int> {
        using Callback::Callback;
    };
    struct OnStopFun : engine::Action<> {
        using Callback::Callback;
    };
    struct OnStartDragFun : engine::Action<> {
        using Callback::Callback;
    };

    static void Describe(Fields<UIWarpContent>& fields);

    /// Starts afresh with that many items, at the first line.
    void Init(int _iDataCount);
    /// Changes the content's length only.
    void setDataCount(int count);
    /// The items from `dataIndex` on are filled again in the next refresh pass.
    void AddItem(int dataIndex);
    void DelItem(int dataIndex);
    void ClearItems();

    /// Fills one shown item again in the next refresh pass.
    void UpdateItem(int index);
    /// Fills all shown items again now.
    void Refresh();
    /// Moves the window to start at that line.
    void setUpdateRectItem(int scrollPerLineIndex);
    int GetCurrentScrollPerLineIndex() const { return curScrollPerLineIndex; }
    Vector3 getLocalPositionByIndex(int index) const;

    void ContentPosY(float y);
    void ResetPos();
    /// These scroll an item, counted from 1, to the start, the end or the middle of the view.
    void AimAtFirstPos(int newIndex);
    void AimAtEndPos(int newIndex);
    void AimAtCenterPos(int curIndex);
    /// Scrolls as far from `position` as the item has moved in the data.
    void AimAtLastPos(int oldIndex, int newIndex, Vector2 position);
    /// Scrolls forward until the item, counted from 0, is in view.
    void SetItemInView(int index);

    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 1;
    float cellWidth = 200;
    float cellHeight = 200;
    float cellWidthSpace = 0;
    float cellHeightSpace = 0;
    int viewCount = 5;    // lines in the window
    int FixMaxCount = 5;  // up to so many items, a grid layout group on the content places them and nothing scrolls
    OnInitializeItem onInitializeItem;

private:
    void SetUp() override;
    void OnScrolled() override;
    void TellScriptOfPress() override { TellScript(onBeginDragLua, mSelf); }
    void TellScriptOfStop() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    bool HasReferences() const;
    void DecideFixedGrid();
    void SetFixedGrid(bool isFixed);

    // The geometry, in ui_warp_content_geometry.cpp.
    bool IsVertical() const { return arrangement == Arrangement::Vertical; }
    bool HasAxis() const { return arrangement != Arrangement::Ignore; }
    int Axis() const { return IsVertical() ? 1 : 0; }
    int ItemsPerLine() const { return std::max(maxPerLine, 1); }
    /// From one cell to the next.
    Vector2 Pitch() const { return {cellWidth + cellWidthSpace, cellHeight + cellHeightSpace}; }
    int CurrentLine() const;
    void UpdateContentSize();
    /// The content's position on its axis once it has scrolled that far.
    float PositionAfter(float lines, float extra = 0) const;
    bool AimCheckNum(int number);
    void AimCheckPos(float position);

    /// The slots that have an object, ascending. A copy, since callbacks change them.
    std::vector<int> ShownSlots() const { return {m_Shown.begin(), m_Shown.end()}; }
    /// Null unless the slot exists and has an object.
    WarpItemData* FindShown(int index);
    void ShowItem(int index);
    void RecycleItem(int index);
    void RecycleAll();
    void Fill(int index);
    void FillAgain(bool onlyMarked);
    void OnCountChanged(int firstMovedIndex);

    int visibleCount = 1;  // items that fit the view
    float offsetForVisible = 0;
    bool deleteLastSpace = false;
    bool notIndexingAuto = false;
    bool ChangeItemSize = false;
    Ref<engine::GridLayoutGroup> gridLayoutGroup;
    Ref<engine::Image> m_Image_Viewport;

    int dataCount = 0;
    int m_iDataCount = 0;  // as given to `Init`
    int curScrollPerLineIndex = -1;
    bool isDirty = true;
    bool m_HasFixedGrid = false;  // by the list's own decision
    std::vector<WarpItemData> m_kItemList;
    std::set<int> m_Shown;
    unsigned m_WindowPass = 0;  // a pass gives way to one that its callbacks start
    ListItemPool m_Pool;
};

EnumNames NamesOf(UIWarpContent::Arrangement);
