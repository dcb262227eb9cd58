/*
 * Gives a pooled object its text, number or sprite and starts the countdown that returns it to its
 * pool; TextHPValueCtrl sets that pool before it calls here.
 */
#include "presentation/battle/battle_text_pool_ctrl.h"

#include "platform/ui/text/text.h"
#include "widgets/texts/ui_image_text.h"

namespace {

const RegisterComponent<BattleTextPoolCtrl> kType("BattleTextPoolCtrl");

}  // namespace

void BattleTextPoolCtrl::Describe(Fields<BattleTextPoolCtrl>& fields) {
    fields.Include<PoolCtrl>()
        .Add("textComponent", &BattleTextPoolCtrl::textComponent)
        .Add("ImgText", &BattleTextPoolCtrl::ImgText)
        .Add("DelayReleaseTime", &BattleTextPoolCtrl::DelayReleaseTime);
}

// Each starts the countdown first, so that a template of the wrong kind still goes back.

void BattleTextPoolCtrl::SetValue(const std::string& text) {
    Release(DelayReleaseTime);
    textComponent->SetText(text);
}

void BattleTextPoolCtrl::SetImageNum(int value) {
    Release(DelayReleaseTime);
    // Widened before the sign goes, so the lowest int works too: -2147483648 gives 2147483648, and
    // -25 gives 25.
    ImgText->SetValue(std::to_string(std::llabs(value)));
}

void BattleTextPoolCtrl::SetSprite(int spriteId) {
    Release(DelayReleaseTime);
    ImgText->SetSprite(spriteId);
}
