#pragma once

#include "platform/ui/events/handlers.h"
#include "platform/ui/ui_component.h"
#include "widgets/lists/angle_bounds.h"
#include "widgets/script_calls.h"

/// A list on an arc around its content's pivot, which the player turns by dragging. The items stay upright, and only
/// those near the visible arc exist as objects. Angles are degrees.
class UIRingWrapContent : public engine::UiComponent,
                          public engine::BeginDragHandler,
                          public engine::DragHandler,
                          public engine::EndDragHandler {
public:
    enum class Direction { clockwise, contraclockwise };
    enum class ShowType { Normal, Loop };  // a loop does not spring back
    struct OnInitializeItem : engine::Action<Ref<GameObject>, int> {
        using Callback::Callback;
    };
    using FillFunction = engine::Action<engine::LuaTable, Ref<GameObject>, int>;

    static void Describe(Fields<UIRingWrapContent>& fields);

    void InitItem(int _iNum);
    void setDataCount(int _iNum);
    /// Makes the items anew, at no turn.
    void ReCreateAll();
    void AddItem();
    void DelItem(int dataIndex);
    /// These two remove slots and leave the count.
    void RemoveItem(int _iIndex);
    void ClearItems();
    /// Fills an item, counted from 1, again: with the function, or else with the script's usual one.
    void UpdateItemData(int _iIndex, const FillFunction& _kFunc);
    /// Shows the current turn, if it has changed.
    void UpdateItemPostion();
    /// After a change of the angles.
    void SetDirtyCaching();
    void SetViewport(Ref<engine::RectTransform> viewport);
    void SetDirection(int _iDir) { m_Direction = static_cast<Direction>(_iDir); }
    void SetShowType(int _iType) { m_ShowType = static_cast<ShowType>(_iType); }

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

    float m_Radius = 10;
    float m_ItemRadius = 10;  // for the script's own use
    float m_StartAngle = 0;
    float m_StartOffsetAngle = 0;  // added to every item's angle
    float m_EndOffsetAngle = 0;    // spare arc after the last item
    float m_OneItemAngle = 0;
    float m_ItemOffsetAngle = 0;  // between two items
    int m_ViewItemNum = 4;

    OnInitializeItem onInitializeItem;
    engine::LuaFunction onInitializeItemLua;
    engine::LuaTable onInitializeItemLuaSelf;  // always goes first, even when nil

private:
    struct ItemData {
        Ref<GameObject> ItemObj;
        bool DirtyFlag = true;
    };

    void OnLateFrame() override;
    void OnDisabled() override { m_Dragging = false; }
    void OnDestroy() override { ClearItems(); }

    bool HasSlot(int index) const { return index >= 0 && index < std::ssize(m_kItemList); }
    float Pitch() const { return m_OneItemAngle + m_ItemOffsetAngle; }
    void CalculateBaseValue();
    Vector3 getLocalPositionByIndex(int index) const;
    int getCurIndex() const;
    void SetUpdateItems();
    void ShowItem(int index);
    static void Recycle(ItemData& slot);
    void UpdateBounds();
    std::optional<Vector2> PointerInPlane(const engine::PointerEventData& event) const;

    Ref<engine::RectTransform> m_Content;
    Ref<GameObject> m_ItemPrefab;
    Ref<engine::RectTransform> m_Viewport;
    Ref<engine::RectTransform> m_ViewRect;  // the plane of the drags; else the viewport, else the list
    float m_Elasticity = 0.1F;              // the smooth time of the turn
    bool m_Inertia = true;                  // templates may carry it; the turn always eases
    Direction m_Direction = Direction::clockwise;
    ShowType m_ShowType = ShowType::Normal;

    int m_iDataCount = 0;
    std::vector<ItemData> m_kItemList;
    unsigned m_WindowPass = 0;  // a pass gives way when its callbacks change the slots
    float m_fCurContentAngle = 0;
    float m_fTarContentAngle = 0;
    float m_fPrevCurContentAngle = 0;
    float m_fVelocity = 0;
    bool m_Dragging = false;
    float m_BeginAngle = 0;
    Vector2 m_PointerStartLocalCursor;
    AngleBounds m_ViewBound;
    std::optional<AngleBounds> m_ContentBound;
};

EnumNames NamesOf(UIRingWrapContent::Direction);
EnumNames NamesOf(UIRingWrapContent::ShowType);
