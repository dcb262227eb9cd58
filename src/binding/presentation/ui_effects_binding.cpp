#include "binding/binding.h"
#include "presentation/ui_effects/effect_player.h"
#include "presentation/ui_effects/normal_item_effect.h"

namespace {

/// Scripts pass a place, but the flight's end is the template's.
void PlayEffect(EffectPlayer& player, float /*x*/, float /*y*/, float /*z*/, float playTime, float delayTime,
                float highTime) {
    player.PlayEffect(playTime, delayTime, highTime);
}

void BindUIEffects(script::Module& module) {
    module.Class<EffectPlayer, Component>("EffectPlayer")
        .Method("PlayEffect", PlayEffect)
        .Defaults(EffectPlayer::kUsualHighlightTime);
    module.Class<NormalItemEffect, Component>("NormalItemEffect").Method("Setup", &NormalItemEffect::Setup);
}

const RegisterBinding kUIEffectsBinding(BindUIEffects);

}  // namespace
