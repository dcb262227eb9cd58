#pragma once

#include <map>

#include "core/pools/game_object_pool.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/layout/grid_layout_group.h"

/// A scroll view for long lists that keeps only the cells around its viewport. A layout group on the content places
/// them. When a line of cells comes or goes at the aligned end, the content shifts by as much, so nothing jumps.
class UIScrollRect : public engine::UiComponent,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    enum class MoveAxis { X, Y, Both };
    enum class MovementType { Elastic, Clamped };

    static void Describe(Fields<UIScrollRect>& fields);

    /// Starts afresh, `offset` items from the aligned end.
    void RefillCells(int dataCount, int offset);
    /// The same from the other end.
    void RefillCellsFromEnd(int dataCount, int offset);
    /// Fills the shown cells again.
    void RefreshCells();
    void ClearCells();
    void ResetThreshold(float threshold) { _threshold = threshold; }
    void ResetPos();

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData&) override { _isDragging = false; }

    Ref<GameObject> Prefab;
    int DataCount = 0;  // negative: the list has no end
    engine::Action<Ref<GameObject>, int> FillCellAction;

protected:
    void OnDisabled() override;
    void OnRectChanged() override;
    void OnLateFrame() override;

    /// The move that would bring the content back within the view, were it first moved by `delta`.
    Vector2 _AmendContentOffset(Vector2 delta) const;

    Ref<engine::RectTransform> _content;
    Rect _viewBounds;
    Rect _contentBounds;  // in the viewport's space, and at least of its size
    int _headIdx = -1;    // the first shown item
    int _tailIdx = -1;    // one past the last
    Vector2 _velocity;
    bool _isDragging = false;

private:
    // The cells, in ui_scroll_rect_cells.cpp. The line operations give the line's size, or 0 when they did nothing.
    int Axis() const { return _axis == engine::GridAxis::Vertical ? 1 : 0; }
    Ref<engine::GridLayoutGroup> Grid() const;
    int LineCells() const;
    float LineSpacing() const;
    float GetAxisSize(const Ref<engine::RectTransform>& cell) const;
    GameBase::GameObjectPool& Pool();
    /// None when there is no template, or when the script has cleared the list meanwhile.
    Ref<engine::RectTransform> NewCell(int index);
    float RecycleCell(int index);
    void GiveBack(GameObject& cell);
    void ClearActiveCells();
    float _ShowForwardLine();
    float _ShowBackwardLine();
    float _DelFirstLine();
    float _DelLastLine();
    void _Adjust4ContentModify(float distance);
    /// Adds or removes at most one line at each end, and says whether it did.
    bool UpdateCells();
    /// Starts afresh at one end of the data, and returns the length of the lines that it took to cover `length`.
    float Refill(int dataCount, int offset, bool fromTail, float length);
    void SetAxisPosition(float position);

    engine::RectTransform& Viewport() const { return _viewport ? *_viewport : rectTransform(); }
    bool Moves(int axis) const { return _moveAxis != (axis == 0 ? MoveAxis::Y : MoveAxis::X); }
    bool IsMoving() const { return _isDragging || _velocity != Vector2(); }
    void MeasureContent();
    /// Says whether a line came or went.
    bool _UpdateBounds(bool updateCells);
    void _UpdateContentPosition(Vector2 position);
    std::optional<Vector2> PointerInView(const engine::PointerEventData& event) const;
    float Rubber(float pull, float viewSize) const;
    void Glide();
    float GlideAxis(int axis, float position, float offset);
    void StopAtEdges();

    Ref<engine::RectTransform> _viewport;
    engine::GridAxis _axis = engine::GridAxis::Horizontal;  // along which lines are stacked
    float _threshold = 100;                                 // lines go once they are this far out of view
    bool _alignBottom = false;                              // the list hangs on its bottom or right end
    MoveAxis _moveAxis = MoveAxis::X;
    MovementType _movementType = MovementType::Elastic;
    float _rubberScale = 1;
    float _elasticity = 0.1F;
    float _decelerationRate = 0.135F;  // the share of the speed that is left after a second

    std::map<int, Ref<engine::RectTransform>> _activeCells;
    GameBase::PoolPtr _pool;
    unsigned m_Clearings = 0;
    Vector2 _contentPrevPos;
    Vector2 _dragStartPoint;
    Vector2 _contentStartPos;
};

EnumNames NamesOf(UIScrollRect::MoveAxis);
EnumNames NamesOf(UIScrollRect::MovementType);
