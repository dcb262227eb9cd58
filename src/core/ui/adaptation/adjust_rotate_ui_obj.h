#pragma once

#include "platform/scene/common.h"
#include "platform/ui/rect/rect_transform.h"

/// Resizes children that are turned a quarter turn when its own element changes size.
class AdjustRotateUIObj : public Component {
public:
    struct UIRotateObj {
        static void Describe(Fields<UIRotateObj>& fields) { fields.Add("uiRt", &UIRotateObj::uiRt); }

        Ref<engine::RectTransform> uiRt;
        Vector2 initSize;
    };

    static void Describe(Fields<AdjustRotateUIObj>& fields);

private:
    void OnCreate() override;
    void OnFrame() override;
    void FollowWidth(float width);
    void FollowHeight(float height);

    std::vector<UIRotateObj> horObjs;  // follow the width
    std::vector<UIRotateObj> verObjs;  // follow the height
    Ref<engine::RectTransform> curRt;
    Vector2 initSize;  // its own, as last seen
};
