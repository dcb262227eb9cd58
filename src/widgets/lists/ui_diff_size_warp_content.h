#pragma once

#include <list>

#include "widgets/lists/list_item_data.h"
#include "widgets/scrolling/re_scroll_rect.h"

/// A recycling column or row of items that each have their own size, such as chat messages. When a drag ends at either
/// end of the list it asks its script for more items, which are staged first and enter a moment later.
class UIDiffSizeWarpContent : public engine::UiComponent, public engine::PointerClickHandler {
public:
    enum class Layout { Vertical, Horizontal };
    enum class Alignment { Left, Mid, Right, Top, Bottom };
    /// Where `AddItem` puts an item.
    enum ItemType { kStagedAtTop, kAppended, kStagedAtBottom };
    struct OnInitializeItem : engine::Action<Ref<GameObject>, int> {
        using Callback::Callback;
    };
    struct OnLoadHistoryItem : engine::Action<> {
        using Callback::Callback;
    };

    static void Describe(Fields<UIDiffSizeWarpContent>& fields);

    /// Sets the table that goes first in script calls.
    void SetSelf(engine::LuaTable _self) { mSelf = std::move(_self); }
    /// An unknown type drops the item.
    void AddItem(int index, Vector2 size, int type = kAppended);
    /// Staged items stay.
    void ClearItems();
    void Refresh() { UpdateRectItem(); }

    /// The authored ones, else the scroll view beside the list and its content.
    Ref<ReScrollRect> _ScrollRect();
    Ref<engine::RectTransform> _Content();

    void OnPointerClick(engine::PointerEventData& event) override;
    /// For subclasses: a shown item was clicked, and the window has moved.
    virtual void OnClick(int /*index*/) {}
    virtual void OnProgress(float /*progress*/) {}

    Layout layout = Layout::Vertical;
    Vector2 spacing;          // after each item
    bool needMoveTop = true;  // each appended item scrolls the list to its far end
    Ref<GameObject> itemPrefab;
    Alignment alignment = Alignment::Left;  // for the script's own use
    ListItems lstData;
    ListItems lstTopData;

    OnInitializeItem onInitializeItem;
    engine::LuaFunction onInitializeItemLua;
    engine::LuaFunction onLoadHistoryItemLua;  // asks the script to stage older items
    engine::LuaFunction onHistoryAddLua;       // they have entered
    engine::LuaFunction onLoadNewItemLua;
    engine::LuaFunction onNewItemAddLua;

private:
    /// Staged items on their way into the list.
    struct Batch {
        bool isTop;
        ListItems items;
    };

    void OnDisabled() override;
    void OnDestroy() override;

    /// Throws when the scroll view, the content or the template is missing.
    void Init();
    void SetData();

    int Axis() const { return layout == Layout::Horizontal ? 0 : 1; }
    int Count() const { return static_cast<int>(lstData.size()); }
    /// An item's length along the list, with its gap.
    float ExtentOf(int index) const { return (GetItemSize(index, lstData) + spacing)[Axis()]; }
    float LengthBefore(int itemIndex) const;
    Vector2 GetItemAnchorPos(int index) const;
    Vector2 GetContentSize() const;
    void SetContentSize();
    int GetStartIndex() const;
    int GetMaxShowItemNum() const;
    int GetCurrentShowItemNum() const { return std::min(GetMaxShowItemNum(), Count() - GetStartIndex()); }
    /// One past the last item with an object: one more than are counted as shown, to cover a part in view.
    int GetShownEnd(int first) const { return std::min(first + GetCurrentShowItemNum() + 1, Count()); }

    void UpdateRectItem();
    void RecycleAllBut(const ListItems& kept);
    void ShowItem(const std::shared_ptr<ListItemData>& item);

    // Loading at the ends, in ui_diff_size_warp_content_loading.cpp.
    void ListenToDrags();
    void OnDragEnd(Vector2 pointer);
    ListItems& Staged(bool isTop) { return isTop ? lstTopData : lstBottomData; }
    Routine Load(bool isTop);
    void SetDataNow(bool isTop);
    Routine SetContentPos();
    void Insert(const Batch& batch);

    Ref<ReScrollRect> scrollRect;
    Ref<engine::RectTransform> content;

    ListItems lstBottomData;
    ListItems m_Shown;
    std::list<Batch> m_WaitingBatches;
    engine::LuaTable mSelf;
    ListItemPool m_Pool;
    ScopedConnection m_ScrollListener;
    unsigned m_WindowPass = 0;  // a pass gives way to one that its callbacks start
    bool initialized = false;
    Vector2 scrollRectSize;
    int lastStartInex = 0;
    bool isLoadHistory = true;  // a load may start
    bool isLoadNew = true;
    Vector2 dragBeginPos;
    Vector2 dragEndPos;
};

EnumNames NamesOf(UIDiffSizeWarpContent::Layout);
EnumNames NamesOf(UIDiffSizeWarpContent::Alignment);
