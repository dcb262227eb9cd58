#include "core/ui/adaptation/ui_screen_adapter.h"

#include "platform/render/screen.h"
#include "platform/ui/canvas/canvas_scaler.h"
#include "platform/ui/rect/rect_utility.h"

using namespace engine;
using enum UIScreenAdapter::UIAnchorType;

namespace {

const RegisterComponent<UIScreenAdapter> kUIScreenAdapterType("UIScreenAdapter");

bool AdaptAxisX(Vector2 delta) {
    return delta.x == 0;
}

bool AdaptAxisY(Vector2 delta) {
    return delta.y == 0;
}

constexpr UIScreenAdapter::AnchorData SortList[] = {
    {TopRight, {TopLeft, Left, BottomLeft}, AdaptAxisX},    {Right, {TopLeft, Left, BottomLeft}, AdaptAxisX},
    {BottomRight, {TopLeft, Left, BottomLeft}, AdaptAxisX}, {TopLeft, {TopRight, Right, BottomRight}, AdaptAxisX},
    {Left, {TopRight, Right, BottomRight}, AdaptAxisX},     {BottomLeft, {TopRight, Right, BottomRight}, AdaptAxisX},
    {Top, {Bottom, BottomLeft, BottomRight}, AdaptAxisY},   {Bottom, {Top, TopLeft, TopRight}, AdaptAxisY},
};

/// From the named point of the box to its centre.
Vector2 GetBoundsOffset(const Bounds& bounds, UIScreenAdapter::UIAnchorType type) {
    const float x = bounds.extents.x;
    const float y = bounds.extents.y;
    switch (type) {
        case Bottom: return {0, y};
        case BottomLeft: return {x, y};
        case BottomRight: return {-x, y};
        case Left: return {x, 0};
        case Right: return {-x, 0};
        case Top: return {0, -y};
        case TopLeft: return {x, -y};
        case TopRight: return {-x, -y};
    }
    return {};
}

Vector2 CenterOf(const Bounds& bounds) {
    return {bounds.center.x, bounds.center.y};
}

float WayBack(float min, float max, float areaMin, float areaMax) {
    if (min < areaMin) return areaMin - min;
    return max > areaMax ? areaMax - max : 0;
}

/// The shift that brings the box back into the area.
Vector2 GetOverScreenSize(Rect area, const Bounds& bounds) {
    if (area == Rect()) return {};
    return {WayBack(bounds.Min().x, bounds.Max().x, area.x, area.width / 2),
            WayBack(bounds.Min().y, bounds.Max().y, area.y, area.height / 2)};
}

}  // namespace

Rect UIScreenAdapter::LocalRect() {
    if (rect != Rect()) return rect;
    const Ref<CanvasScaler> scaler = gameObject().GetComponentInParent<CanvasScaler>();
    if (!scaler) return rect;
    root = scaler->transform();

    const int width = Screen::GetWidth();
    const int height = Screen::GetHeight();
    const Vector2 reference = scaler->referenceResolution;
    const float factor = scaler->matchWidthOrHeight == 1 ? reference.y / height : reference.x / width;
    rect = Rect(Vector2(-(width / 2), -(height / 2)) * factor, Vector2(width, height) * factor);
    return rect;
}

void UIScreenAdapter::AnchorTo(const Transform& referTrans, Rect area) {
    if (!root) return Log::Error("root is null");
    const Bounds reference = RectUtility::RelativeBounds(*root, referTrans);
    const Bounds own = RectUtility::RelativeBounds(*root, transform());

    for (const AnchorData& placement : SortList) {
        const Vector2 point = CenterOf(reference) - GetBoundsOffset(reference, placement.curType);
        for (const UIAnchorType ownPoint : placement.referArray) {
            const Vector2 center = point + GetBoundsOffset(own, ownPoint);
            const Vector2 shift = GetOverScreenSize(area, Bounds(Vector3(center), own.Size()));
            if (placement.adapter(shift)) return RectTransform::Of(gameObject()).SetAnchoredPosition(center + shift);
        }
    }
}
