/*
 * Converts between item numbers, lines and content positions, using the cell size plus its space
 * as the pitch. Scrolling forward makes the content's y grow in a vertical list and its x fall in
 * a horizontal one, which accounts for the sign changes. The Aim methods first pass AimCheckNum,
 * which tests the references and the count, and then hand a position to AimCheckPos, which limits
 * it and scrolls. Vertical aiming moves the content and the window directly, while horizontal
 * aiming goes through the scroll rect.
 */
#include "widgets/lists/ui_warp_content.h"

// Where the items lie, and scrolling to them. The slots and the window are in ui_warp_content.cpp.

using namespace engine;

int UIWarpContent::CurrentLine() const {
    if (!content || !HasAxis()) return 0;
    const Vector2 position = content->GetAnchoredPosition();
    const float scrolled = std::max(IsVertical() ? position.y : -position.x, 0.0F);
    const float pitch = Pitch()[Axis()];
    return pitch > 0 ? Mathf::FloorToInt(scrolled / pitch) : 0;
}

void UIWarpContent::UpdateContentSize() {
    if (!content || !HasAxis()) return;
    // A part-filled line counts in full: 10 items at 3 a line make 4 lines. With cells of 200 and
    // spaces of 10 that is 830, or 840 in a horizontal list that keeps its last space.
    const auto lines = static_cast<float>(std::ceil(static_cast<double>(dataCount) / ItemsPerLine()));
    Vector2 size = content->GetSizeDelta();
    if (IsVertical()) {
        size.y = cellHeight * lines + cellHeightSpace * (lines - 1);
    } else {
        size.x = cellWidth * lines + cellWidthSpace * (deleteLastSpace ? lines - 1 : lines);
    }
    content->SetSizeDelta(size);
}

Vector3 UIWarpContent::getLocalPositionByIndex(int index) const {
    if (!HasAxis() || !goItemPrefab) return {};
    const Vector2 pivot = RectTransform::Of(*goItemPrefab).GetPivot();
    const auto line = static_cast<float>(index / ItemsPerLine());
    const auto place = static_cast<float>(index % ItemsPerLine());
    const float column = IsVertical() ? place : line;
    const float row = IsVertical() ? line : place;
    return {cellWidth * pivot.x + Pitch().x * column, cellHeight * (pivot.y - 1) - Pitch().y * row, 0};
}

void UIWarpContent::ContentPosY(float y) {
    if (content) content->SetAnchoredPosition({content->GetAnchoredPosition().x, y});
}

void UIWarpContent::ResetPos() {
    if (!scrollRect || !content) return;
    // Otherwise remaining scroll speed could carry the content away from the start again.
    scrollRect->StopMovement();
    const Vector3 position = content->GetLocalPosition();
    const bool isHorizontal = arrangement == Arrangement::Horizontal;
    content->SetLocalPosition(isHorizontal ? Vector3(0, position.y, 0) : Vector3(position.x, 0, 0));
    if (dataCount != 0) setUpdateRectItem(0);
}

float UIWarpContent::PositionAfter(float lines, float extra) const {
    const float distance = lines * Pitch()[Axis()] + extra;
    return IsVertical() ? distance : -distance;
}

void UIWarpContent::AimAtFirstPos(int newIndex) {
    const auto number = static_cast<float>(newIndex);
    const float line = IsVertical() ? std::ceil(number / ItemsPerLine()) : number;
    if (AimCheckNum(newIndex)) AimCheckPos(PositionAfter(line - 1));
}

void UIWarpContent::AimAtEndPos(int newIndex) {
    // With a visibleCount of 3, item 8 comes last once 5 lines are scrolled past.
    const float lines = static_cast<float>(newIndex) - visibleCount;
    if (AimCheckNum(newIndex)) AimCheckPos(PositionAfter(lines, offsetForVisible));
}

void UIWarpContent::AimAtCenterPos(int curIndex) {
    // With a visibleCount of 5, item 6 needs 3 lines scrolled past, which leaves items 4 to 8 in
    // view.
    if (AimCheckNum(curIndex)) AimCheckPos(PositionAfter(curIndex - std::ceil(visibleCount * 0.5F)));
}

void UIWarpContent::AimAtLastPos(int oldIndex, int newIndex, Vector2 position) {
    // In a horizontal list at a pitch of 210, an item that moved from 3 to 5 takes an x of -420 to
    // -840.
    const float places = static_cast<float>(oldIndex) - newIndex;
    if (AimCheckNum(newIndex)) AimCheckPos(position.x + places * Pitch().x);
}

bool UIWarpContent::AimCheckNum(int number) {
    if (!scrollRect || !content || number > dataCount) return false;
    // With fewer items than fit the view there is nothing to aim at, so the scroll position is set
    // to 0 and the caller stops.
    if (dataCount >= visibleCount) return true;
    if (HasAxis()) scrollRect->SetNormalizedPosition(Axis(), 0);
    return false;
}

void UIWarpContent::AimCheckPos(float position) {
    if (!HasAxis()) return Log::Info("not support type");
    if (IsVertical()) {
        // With 21 items, 3 a line and a visibleCount of 3, 4 lines are hidden, which limits the
        // scroll to 4 pitches plus offsetForVisible.
        const std::int64_t hiddenLines = (dataCount - std::int64_t{visibleCount} * ItemsPerLine()) / ItemsPerLine();
        ContentPosY(Mathf::Clamp(position, 0.0F, PositionAfter(static_cast<float>(hiddenLines), offsetForVisible)));
        // Updates the window at once instead of waiting for a scroll event.
        return setUpdateRectItem(CurrentLine());
    }
    const float end = PositionAfter(static_cast<float>(dataCount - visibleCount), cellWidthSpace + offsetForVisible);
    // Both values are zero or negative, so the quotient lies between 0 and 1: an end of -1270 and
    // a position of -635 give 0.5. An end of 0 would divide by zero.
    scrollRect->SetNormalizedPosition(0, end == 0 ? 0 : Mathf::Clamp(position, end, 0.0F) / end);
}

void UIWarpContent::SetItemInView(int index) {
    const std::int64_t firstLine = std::int64_t{index} - viewCount / 2;
    // Items near the start need no scrolling: with a viewCount of 5, indexes 0 and 1 give a
    // negative line and return here.
    if (firstLine < 0 || !content) return;
    if (HasAxis()) {
        const int axis = Axis();
        // Multiplying by this sign turns a position on either axis into a distance scrolled, so
        // one comparison serves both.
        const float forward = IsVertical() ? 1 : -1;
        const float distance = static_cast<float>(firstLine) * Pitch()[axis];
        // The space after the last line is left out: 5 lines at a pitch of 210 with spaces of 10
        // take 1040.
        const float windowLength = viewCount * Pitch()[axis] - Vector2(cellWidthSpace, cellHeightSpace)[axis];
        const float viewLength = rectTransform().GetRect().Size()[axis];
        Vector2 position = content->GetAnchoredPosition();
        if (position[axis] * forward <= distance) position[axis] += (distance + windowLength - viewLength) * forward;
        content->SetAnchoredPosition(position);
    }
    setUpdateRectItem(CurrentLine());
}
