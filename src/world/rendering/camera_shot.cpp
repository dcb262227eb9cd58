/*
 * Renders a camera once into a given texture.
 */
#include "world/rendering/camera_shot.h"

#include "platform/base/scope_exit.h"

void RenderInto(const Ref<engine::Camera>& camera, const Ref<engine::RenderTexture>& texture) {
    if (!camera) return;
    const auto ownTarget = std::exchange(camera->targetTexture, texture);
    // Runs on leaving the scope, even when rendering throws.
    const engine::ScopeExit restore([&] { camera->targetTexture = ownTarget; });
    camera->Render();
}
