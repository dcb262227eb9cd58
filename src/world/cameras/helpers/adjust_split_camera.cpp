/*
 * Adapts a camera once, on creation, to a screen whose shape differs from the design's, by field
 * of view or by viewport.
 */
#include "world/cameras/helpers/adjust_split_camera.h"

#include "platform/render/cameras/camera.h"

namespace {

const RegisterComponent<AdjustSplitCamera> kAdjustSplitCameraType("AdjustSplitCamera");

}  // namespace

void AdjustSplitCamera::Describe(Fields<AdjustSplitCamera>& fields) {
    fields.Add("DefaultWidth", &AdjustSplitCamera::DefaultWidth)
        .Add("DefaultHeight", &AdjustSplitCamera::DefaultHeight)
        .Add("isAdjust", &AdjustSplitCamera::isAdjust);
}

void AdjustSplitCamera::OnCreate() {
    const auto camera = GetComponent<engine::Camera>();
    if (!camera || std::exchange(isAdjust, true)) return;

    const float rate = ScreenFit::DesignOverScreen(DefaultWidth, DefaultHeight);
    if (rate > 1) {
        camera->fieldOfView = ScreenFit::WidenFov(camera->fieldOfView, rate);
        return;
    }
    // The viewport shrinks towards the middle of the screen. At a rate of 0.8 the right half, x
    // 0.5 and width 0.5, keeps x 0.5 and gets width 0.4, while the left half starts at 0.1, so the
    // two still meet.
    camera->rect.x = (1 - rate) / 2 + rate * camera->rect.x;
    camera->rect.width *= rate;
}
