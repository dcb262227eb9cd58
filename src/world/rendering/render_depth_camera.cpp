/*
 * Sets up the camera on the same object once, at the first frame, and switches its depth texture
 * off again on destruction.
 */
#include "world/rendering/render_depth_camera.h"

#include "platform/render/cameras/camera.h"

using namespace engine;

namespace {

const RegisterComponent<RenderDepthCamera> kRenderDepthCameraType("RenderDepthCamera");

constexpr float kSizeFactor = 0.25F;

}  // namespace

void RenderDepthCamera::Describe(Fields<RenderDepthCamera>& fields) {
    fields.Add("replaceShader", &RenderDepthCamera::replaceShader);
}

void RenderDepthCamera::OnFirstFrame() {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) return;
    camera->depthTextureMode = DepthTextureMode::Depth;
    // The factor applies to each side, so 1920x1080 becomes 480x270, a sixteenth of the pixels.
    // Later changes of screen size are not followed here.
    camera->SetPixelRect({Vector2::Zero(), camera->GetPixelRect().Size() * kSizeFactor});
    if (replaceShader) camera->SetReplacementShader(replaceShader, "RenderType");
}

void RenderDepthCamera::OnDestroy() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->depthTextureMode = DepthTextureMode::None;
}
