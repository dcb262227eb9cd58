/*
 * Reports to a script once per Setup: the stored function is emptied before the call, so a destroy
 * after a disable cannot report again.
 */
#include "presentation/ui_effects/normal_item_effect.h"

namespace {

const RegisterComponent<NormalItemEffect> kNormalItemEffectType("NormalItemEffect");

}  // namespace

void NormalItemEffect::Setup(int effect, engine::LuaFunction function) {
    _effect = effect;
    _luaFunc = std::move(function);
}

void NormalItemEffect::Report() {
    std::exchange(_luaFunc, nullptr).TryCall(_effect, Ref(&gameObject()));
}
