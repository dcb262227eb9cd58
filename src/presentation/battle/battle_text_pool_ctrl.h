#pragma once

#include "core/pools/pool_ctrl.h"

namespace engine {
class Text;
}
class UIImageText;

/// One floating text. It goes back to its pool a while after it was given something to show.
class BattleTextPoolCtrl : public GameBase::PoolCtrl {
public:
    static void Describe(Fields<BattleTextPoolCtrl>& fields);

    void SetValue(const std::string& text);
    /// In digit sprites, without the sign.
    void SetImageNum(int value);
    void SetSprite(int spriteId);

private:
    Ref<engine::Text> textComponent;
    Ref<UIImageText> ImgText;
    float DelayReleaseTime = 1;
};
