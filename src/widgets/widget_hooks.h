#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"

namespace engine {
class Camera;
}

/// What widgets need from the world, which is built on them. The application fills it.
struct WidgetHooks {
    static WidgetHooks& Get() { return Single<WidgetHooks>(); }

    /// The camera module's camera.
    engine::Callback<Ref<engine::Camera>()> GetSceneCamera;
};
