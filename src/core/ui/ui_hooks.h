#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"

namespace engine {
class Image;
}

/// What panels need from the parts of the client that are built on them. The application fills it; a hook that is left
/// empty does nothing.
struct UIHooks {
    static UIHooks& Get() { return Single<UIHooks>(); }

    /// Shows the scenes' shared 3D UI root.
    engine::Action<> ShowCanvas3D;
    /// Plays a sound effect through the manager "AudioMgr".
    engine::Action<int> PlaySoundEffect;
    /// Hands a sprite request, by table type and id, to the runtime atlas in `UITools::HookAtlas`.
    engine::Action<Ref<Component>, Ref<engine::Image>, int, int> SetAtlasSprite;
    /// The store-review flag.
    engine::Callback<bool()> IsInReview;
};
