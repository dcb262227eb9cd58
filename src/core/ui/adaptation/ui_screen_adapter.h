#pragma once

#include <array>

#include "platform/scene/common.h"

/// Places its element beside another so that it stays on the screen: to the right if it fits there, else to the left,
/// above or below. The element's anchors must lie at the middle of the canvas.
class UIScreenAdapter : public Component {
public:
    enum class UIAnchorType { Bottom, BottomLeft, BottomRight, Left, Right, Top, TopLeft, TopRight };

    /// Whether a place will do, given the shift that brings the element back on the screen.
    using VecAdapter = bool (*)(Vector2 delta);

    /// A point of the reference, and the element's points that are tried on it.
    struct AnchorData {
        UIAnchorType curType;
        std::array<UIAnchorType, 3> referArray;
        VecAdapter adapter;
    };

    /// An element that fits nowhere stays where it is.
    void AdaptScreen(const GameObject& referObj) { AnchorTo(referObj.transform(), LocalRect()); }

    /// The screen in canvas units, as it was when first asked for; all zeros outside a scaled canvas.
    Rect LocalRect();
    void AnchorTo(const Transform& referTrans, Rect area);

private:
    Ref<Transform> root;
    Rect rect;
};
