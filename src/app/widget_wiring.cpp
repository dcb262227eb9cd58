/*
 * Lets panels set sprites from a runtime atlas, and widgets ask the camera module for the scene
 * camera.
 */
#include "app/widget_wiring.h"

#include "core/ui/ui_hooks.h"
#include "platform/render/cameras/camera.h"
#include "widgets/atlas/ui_runtime_atlas.h"
#include "widgets/widget_hooks.h"
#include "world/cameras/camera_module.h"

namespace {

void SetAtlasSprite(const Ref<Component>& owner, const Ref<engine::Image>& image, int cfgType, int spriteId) {
    // An owner that is not a UIRuntimeAtlas is passed over, leaving the image as it was.
    if (const auto atlas = owner.As<UIRuntimeAtlas>()) atlas->SetSprite(image, cfgType, spriteId);
}

}  // namespace

void WireWidgets() {
    UIHooks::Get().SetAtlasSprite = SetAtlasSprite;
    WidgetHooks::Get().GetSceneCamera = CameraModule::SceneCamera;
}
