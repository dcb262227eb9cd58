#pragma once

#include "platform/render/textures/sprite.h"
#include "platform/scene/common.h"

/// Remembers the two sprites that `UITools::SetButtonGray` switches a button between.
class UIButtonHelper : public Component {
public:
    static void Describe(Fields<UIButtonHelper>& fields) {
        fields.Add("normal", &UIButtonHelper::normal).Add("gray", &UIButtonHelper::gray);
    }

    Ref<engine::Sprite> normal;
    Ref<engine::Sprite> gray;
};
