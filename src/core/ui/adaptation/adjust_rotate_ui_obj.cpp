/*
 * Watches its own element's size every frame and resizes the listed children when it differs from
 * the size last seen. A quarter turn swaps a child's axes, so the parent's width acts on the
 * child's y and the parent's height on its x. The sizes taken at creation are the starting point,
 * so creation must come before the first frame.
 */
#include "core/ui/adaptation/adjust_rotate_ui_obj.h"

namespace {

const RegisterComponent<AdjustRotateUIObj> kAdjustRotateUIObjType("AdjustRotateUIObj");

}  // namespace

void AdjustRotateUIObj::Describe(Fields<AdjustRotateUIObj>& fields) {
    fields.Add("horObjs", &AdjustRotateUIObj::horObjs).Add("verObjs", &AdjustRotateUIObj::verObjs);
}

void AdjustRotateUIObj::OnCreate() {
    curRt = engine::RectTransform::Of(gameObject());
    initSize = curRt->GetSizeDelta();
    for (auto* children : {&horObjs, &verObjs}) {
        for (UIRotateObj& child : *children) {
            if (child.uiRt) child.initSize = child.uiRt->GetSizeDelta();
        }
    }
}

void AdjustRotateUIObj::OnFrame() {
    const Vector2 size = curRt->GetSizeDelta();
    if (size.x != initSize.x) FollowWidth(size.x);
    if (size.y != initSize.y) FollowHeight(size.y);
}

void AdjustRotateUIObj::FollowWidth(float width) {
    // Records the new width even when the old one was 0 and gives no ratio, so the next change has
    // a base.
    const float before = std::exchange(initSize.x, width);
    if (before == 0) return;
    for (const UIRotateObj& child : horObjs) {
        if (child.uiRt) child.uiRt->SetSizeDelta({child.uiRt->GetSizeDelta().x, width / before * child.initSize.y});
    }
}

void AdjustRotateUIObj::FollowHeight(float height) {
    const float before = std::exchange(initSize.y, height);
    if (before == 0) return;
    for (const UIRotateObj& child : verObjs) {
        // A height going from 400 to 600 takes a child's x from 100 to 150, and back to 300 takes
        // it to 75.
        if (child.uiRt) child.uiRt->SetSizeDelta({height / before * child.uiRt->GetSizeDelta().x, child.initSize.y});
    }
}
