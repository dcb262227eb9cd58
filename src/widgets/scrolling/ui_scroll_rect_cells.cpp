/*
 * Keeps a window of pooled cells, from _headIdx up to but not including _tailIdx, over a list of
 * DataCount items; a negative count means a list without end. UpdateCells compares the content's
 * bounds with the view's and adds or recycles a line at each end, while the refill functions
 * rebuild the window from one index. Cells come in through NewCell and leave through GiveBack.
 * FillCellAction may clear or refill the list while a line is being built, so m_Clearings counts
 * the clearings and work begun before one stops.
 */
#include "platform/ui/layout/layout.h"
#include "platform/ui/layout/linear_layout_group.h"
#include "widgets/lists/item_count.h"
#include "widgets/script_calls.h"
#include "widgets/scrolling/precision.h"
#include "widgets/scrolling/ui_scroll_rect.h"

// Which cells exist: lines come and go at both ends as the content moves.

using namespace engine;

namespace {

constexpr int kCellsAhead = 4;

}  // namespace

Ref<GridLayoutGroup> UIScrollRect::Grid() const {
    return _content ? _content->GetComponent<GridLayoutGroup>() : nullptr;
}

int UIScrollRect::LineCells() const {
    const Ref<GridLayoutGroup> grid = Grid();
    // A flexible grid has no fixed count, so it is treated like a plain list, with one cell to a
    // line.
    return grid && grid->GetConstraint() != GridConstraint::Flexible ? grid->GetConstraintCount() : 1;
}

float UIScrollRect::LineSpacing() const {
    if (const Ref<GridLayoutGroup> grid = Grid()) return grid->GetSpacing()[Axis()];
    const Ref<LinearLayoutGroup> group = _content ? _content->GetComponent<LinearLayoutGroup>() : nullptr;
    return group ? group->GetSpacing() : 0;
}

// The length that a line adds to the content, spacing included: a grid cell of 100 with a spacing
// of 10 gives 110. A grid needs no cell for this; elsewhere a null cell gives 0.
float UIScrollRect::GetAxisSize(const Ref<RectTransform>& cell) const {
    if (const Ref<GridLayoutGroup> grid = Grid()) return LineSpacing() + grid->GetCellSize()[Axis()];
    if (!cell || !_content) return 0;
    // A group that leaves its children's sizes alone stacks them by their rectangles.
    const Ref<LinearLayoutGroup> group = _content->GetComponent<LinearLayoutGroup>();
    const bool keepsOwnSize = group && !group->GetChildControl(Axis());
    return LineSpacing() + (keepsOwnSize ? cell->GetRect().Size()[Axis()] : Layout::GetPreferredSize(*cell, Axis()));
}

// Building the pool dereferences Prefab and _content, so NewCell tests both before it calls this.
GameBase::GameObjectPool& UIScrollRect::Pool() {
    if (!_pool) {
        _pool = std::make_shared<GameBase::GameObjectPool>(Prefab->GetName(), Prefab, kCellsAhead, nullptr, false,
                                                           _content->gameObject(), false);
    }
    return *_pool;
}

Ref<RectTransform> UIScrollRect::NewCell(int index) {
    // If the callback below clears the list, the count differs and the result is null. The caller
    // then stops at once and leaves the indices that a refill has set.
    const unsigned clearings = m_Clearings;
    const Ref<GameObject> object = Prefab && _content ? Pool().Spawn({}, {}) : nullptr;
    if (!object) return nullptr;
    const Ref<RectTransform> cell = RectTransform::Of(*object);
    cell->ResetLocalPose();
    // Entered before the callback, so that code called from there already finds the cell under its
    // index.
    _activeCells[index] = cell;
    Tell(FillCellAction, object, index);
    return clearings == m_Clearings && Prefab ? cell : nullptr;
}

float UIScrollRect::RecycleCell(int index) {
    // Extracting gives an empty node for an unknown index, which counts as size 0.
    const auto entry = _activeCells.extract(index);
    if (!entry || !entry.mapped()) return 0;
    const float size = GetAxisSize(entry.mapped());
    GiveBack(entry.mapped()->gameObject());
    return size;
}

void UIScrollRect::GiveBack(GameObject& cell) {
    // Without Prefab there is no name to restore and no pool to build, so the cell is only hidden.
    if (!Prefab) return cell.SetActive(false);
    cell.SetName(Prefab->GetName());
    Pool().UnSpawn(cell);
}

void UIScrollRect::ClearActiveCells() {
    // Counted before any cell goes, so that a NewCell or RefreshCells in progress notices.
    ++m_Clearings;
    _activeCells.clear();
    if (!_content) return;
    // Works on a snapshot, as giving cells back may change the child list. It takes every active
    // child, in the map or not.
    const std::vector<Ref<Transform>> children = _content->GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child && (*child)->gameObject().IsActiveSelf()) GiveBack((*child)->gameObject());
    }
    ResetPos();
}

float UIScrollRect::_ShowForwardLine() {
    // A finite list needs a whole line before the head: with 3 cells to a line and _headIdx at 2,
    // nothing is added.
    if (_headIdx < 0 || (DataCount >= 0 && _headIdx < LineCells())) return 0;
    float size = 0;
    for (int i = 0; i < LineCells(); ++i) {
        const Ref<RectTransform> cell = NewCell(_headIdx - 1);
        if (!cell) return 0;
        cell->SetAsFirstSibling();
        cell->SetName(Format("{0}{1}", Prefab->GetName(), --_headIdx));
        size = std::max(size, GetAxisSize(cell));
    }
    // Content held at its start grows away from there, so a new first line of 110 would push the
    // others on by 110. Moving the content back by as much keeps them still in the view.
    if (!_alignBottom) _Adjust4ContentModify(size);
    return size;
}

float UIScrollRect::_ShowBackwardLine() {
    const auto hasMore = [this] { return _tailIdx < (DataCount < 0 ? std::numeric_limits<int>::max() : DataCount); };
    if (_tailIdx < 0) return 0;
    float size = 0;
    // The last line may be short: with 10 items, 3 to a line and _tailIdx at 9, it gets one cell.
    for (int i = 0; i < LineCells() && hasMore(); ++i) {
        const Ref<RectTransform> cell = NewCell(_tailIdx);
        if (!cell) return 0;
        cell->SetAsLastSibling();
        cell->SetName(Format("{0}{1}", Prefab->GetName(), ++_tailIdx));
        size = std::max(size, GetAxisSize(cell));
    }
    if (_alignBottom) _Adjust4ContentModify(-size);
    return size;
}

float UIScrollRect::_DelFirstLine() {
    // While the list moves, the head stays once the tail is near the end: with 10 items, from a
    // _tailIdx of 9.
    if (IsMoving() && DataCount >= 0 && _tailIdx >= DataCount - 1) return 0;
    float size = 0;
    for (int i = 0; i < LineCells() && !_activeCells.empty(); ++i) size = std::max(size, RecycleCell(_headIdx++));
    if (!_alignBottom) _Adjust4ContentModify(-size);
    return size;
}

float UIScrollRect::_DelLastLine() {
    if (IsMoving() && DataCount >= 0 && _headIdx < LineCells()) return 0;
    float size = 0;
    while (!_activeCells.empty()) {
        size = std::max(size, RecycleCell(--_tailIdx));
        // Stops at a line's start, so a short line goes alone: with 3 to a line, a tail of 10
        // drops to 9, and the next call takes it to 6.
        if (_tailIdx % LineCells() == 0) break;
    }
    if (_alignBottom) _Adjust4ContentModify(size);
    return size;
}

// A positive distance moves the content left or up. The stored positions move too, so differences
// measured against them do not change.
void UIScrollRect::_Adjust4ContentModify(float distance) {
    if (!_content) return;
    const Vector2 shift = Axis() == 0 ? Vector2(-distance, 0) : Vector2(0, distance);
    _content->SetAnchoredPosition(_content->GetAnchoredPosition() + shift);
    _contentPrevPos += shift;
    _contentStartPos += shift;
}

bool UIScrollRect::UpdateCells() {
    // How far the content reaches beyond each end of the view.
    const Vector2 beyondLow = _viewBounds.Min() - _contentBounds.Min();
    const Vector2 beyondHigh = _contentBounds.Max() - _viewBounds.Max();
    // The head is on the left or at the top. For a view from 0 to 300 and content from -50 to 420
    // in y, the head reaches 120 beyond and the tail 50.
    const float beyondHead = Axis() == 0 ? beyondLow.x : beyondHigh.y;
    const float beyondTail = Axis() == 0 ? beyondHigh.x : beyondLow.y;

    using LineOperation = float (UIScrollRect::*)();
    const auto updateEnd = [this](float beyond, LineOperation show, LineOperation remove) {
        // Below Epsilon the content barely covers this end, or falls short, and gets a line. With
        // a _threshold of 100, an overhang of 120 loses one and an overhang of 50 changes nothing.
        if (beyond < Precision::Epsilon) return (this->*show)() > 0;
        const float removed = beyond > _threshold ? (this->*remove)() : 0;
        _threshold = std::max(_threshold, removed);  // or that line would come back at once
        return removed > 0;
    };
    // Held in variables because a direct || would skip the tail whenever the head changed.
    const bool atHead = updateEnd(beyondHead, &UIScrollRect::_ShowForwardLine, &UIScrollRect::_DelFirstLine);
    const bool atTail = updateEnd(beyondTail, &UIScrollRect::_ShowBackwardLine, &UIScrollRect::_DelLastLine);
    return atHead || atTail;
}

float UIScrollRect::Refill(int dataCount, int offset, bool fromTail, float length) {
    DataCount = dataCount;
    _velocity = {};
    // From the tail, the offset counts back from the end: 100 items and an offset of 5 start at
    // 95. The subtraction is done in 64 bits so that it cannot overflow; a start clamped to -1
    // shows nothing.
    const std::int64_t start = fromTail ? std::int64_t{dataCount} - offset : offset;
    const int end = dataCount < 0 ? std::numeric_limits<int>::max() : dataCount;
    _headIdx = _tailIdx = static_cast<int>(std::clamp<std::int64_t>(start, -1, end));
    ClearActiveCells();

    float filled = 0;
    while (filled < length && std::ssize(_activeCells) < kMostItemObjects) {
        const float size = fromTail ? _ShowForwardLine() : _ShowBackwardLine();
        // A line without size brings the loop no nearer to its length, so it ends the filling.
        if (size <= 0) break;
        filled += size;
    }
    return filled;
}

void UIScrollRect::SetAxisPosition(float position) {
    if (!_content || DataCount == 0) return;
    // The previous position gets the same value, so the jump does not look like movement.
    _contentPrevPos = _content->GetAnchoredPosition();
    _contentPrevPos[Axis()] = position;
    _content->SetAnchoredPosition(_contentPrevPos);
}

void UIScrollRect::RefillCells(int dataCount, int offset) {
    Refill(dataCount, offset, _alignBottom, Viewport().GetRect().Size()[Axis()] + _threshold);
    SetAxisPosition(0);
}

void UIScrollRect::RefillCellsFromEnd(int dataCount, int offset) {
    const float viewSize = Viewport().GetRect().Size()[Axis()];
    // Filled from the other end than in RefillCells, 330 units in a view of 300 leave 30 over. The
    // content moves by those 30 to bring the far end into view.
    const float hidden = std::max(Refill(dataCount, offset, !_alignBottom, viewSize) - viewSize, 0.0F);
    const float towardsTail = Axis() == 0 ? -hidden : hidden;
    SetAxisPosition(_alignBottom ? -towardsTail : towardsTail);
}

void UIScrollRect::RefreshCells() {
    if (!IsActiveAndEnabled()) return;
    const unsigned clearings = m_Clearings;
    // Iterates over a copy, because the callback may change _activeCells.
    for (const auto& [index, cell] : std::map(_activeCells)) {
        if (cell && clearings == m_Clearings) Tell(FillCellAction, Ref(&cell->gameObject()), index);
    }
}

void UIScrollRect::ClearCells() {
    _headIdx = 0;
    _tailIdx = 0;
    DataCount = 0;
    ClearActiveCells();
}
