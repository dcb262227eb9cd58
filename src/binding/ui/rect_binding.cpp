/*
 * Registers RectTransform, the UiComponent base, RectOffset and the rectangle utilities with the
 * script module. Two templates adapt C++ results to shapes that scripts can take: corner sets
 * become vectors, and conversions that may fail become a flag with a point. BindRectangles binds
 * RectTransform first, then the types and functions that work with it.
 */
#include "binding/binding.h"
#include "platform/ui/rect/rect_utility.h"
#include "platform/ui/ui_component.h"

using namespace engine;

namespace {

// The getter is a template argument, so each instantiation is a plain function that can be bound
// like a method, and one body serves local and world corners.
template <auto kGetCorners>
std::vector<Vector3> CornersOf(const RectTransform& rect) {
    // The corners are copied into a new vector, so changing the list in a script leaves the
    // rectangle as it was.
    const auto corners = (rect.*kGetCorners)();
    return {corners.begin(), corners.end()};
}

/// Scripts get whether it worked, and the point.
template <auto kConvert>
auto FromScreen(const RectTransform& rect, Vector2 screen, const Ref<Camera>& camera) {
    const auto point = kConvert(rect, screen, camera);
    // On failure the pair is false and a value-initialised point, never a stale one. Scripts must
    // test the flag, since a successful conversion can yield that same point.
    return std::pair(point.has_value(), point.value_or(typename decltype(point)::value_type()));
}

void BindRectTransform(script::Module& module) {
    using Self = RectTransform;
    module
        .Class<Self, Transform>("OrvoEngine.RectTransform")
        // A setter that may resize the rectangle tells its components, which may be scripts: only moving it, which
        // keeps every size, takes the direct route.
        .Property("rect", Direct(&Self::GetRect))
        .Property("anchorMin", Direct(&Self::GetAnchorMin), &Self::SetAnchorMin)
        .Property("anchorMax", Direct(&Self::GetAnchorMax), &Self::SetAnchorMax)
        .Property("pivot", Direct(&Self::GetPivot), &Self::SetPivot)
        .Property("anchoredPosition", Direct(&Self::GetAnchoredPosition), Direct(&Self::SetAnchoredPosition))
        .Property("anchoredPosition3D", Direct(&Self::GetAnchoredPosition3D), Direct(&Self::SetAnchoredPosition3D))
        .Property("sizeDelta", Direct(&Self::GetSizeDelta), &Self::SetSizeDelta)
        .Property("offsetMin", Direct(&Self::GetOffsetMin), &Self::SetOffsetMin)
        .Property("offsetMax", Direct(&Self::GetOffsetMax), &Self::SetOffsetMax)
        .Method("SetSizeWithCurrentAnchors", &Self::SetSizeWithCurrentAnchors)
        .Method("SetInsetAndSizeFromParentEdge", &Self::SetInsetAndSizeFromParentEdge)
        .Method("FillParent", &Self::FillParent)
        .Method("GetLocalCorners", CornersOf<&Self::GetLocalCorners>)
        .Method("GetWorldCorners", CornersOf<&Self::GetWorldCorners>);
    module.Enum<RectEdge>("OrvoEngine.RectEdge");
}

void BindRectangles(script::Module& module) {
    BindRectTransform(module);
    module.Class<UiComponent, Component>("OrvoEngine.UI.UiComponent")
        .Property("rectTransform", &UiComponent::rectTransform);
    // New exists beside the empty constructor to fill all four sides in one call. Its arguments
    // run left, right, top, bottom, which is not clockwise order. A lambda is used because C++
    // cannot take the address of a constructor.
    module.Class<RectOffset>("OrvoEngine.RectOffset")
        .Constructor<>()
        .Function("New",
                  [](int left, int right, int top, int bottom) {
                      return RectOffset{left, right, top, bottom};
                  })
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
    module.Library("OrvoEngine.RectUtility")
        .Function("ScreenPointToLocalPoint", FromScreen<RectUtility::ScreenPointToLocalPoint>)
        .Function("ScreenPointToWorldPoint", FromScreen<RectUtility::ScreenPointToWorldPoint>)
        .Function("ContainsScreenPoint", RectUtility::ContainsScreenPoint)
        .Function("WorldToScreenPoint", RectUtility::WorldToScreenPoint)
        .Function("RectIn", RectUtility::RectIn)
        .Function("RelativeBounds", RectUtility::RelativeBounds);
}

const RegisterBinding kRectanglesBinding(BindRectangles);

}  // namespace
