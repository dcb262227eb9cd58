/*
 * Shows an effect under a fixed node of the battle interface. OnPlay looks up the node, spawns the
 * effect and moves it there; OnEffectEnding returns it to the parent it had before.
 */
#include "presentation/timeline/effects/effect_command.h"

namespace {

constexpr const char* kNodePath = "UICanvas/GUIRoot/UI_Battle_Effects_Panel/Node_EffectsParent";

void HangUnder(Transform& effect, const Ref<Transform>& parent) {
    effect.SetParent(parent, false);
    effect.SetLocalPosition({});
}

/// Shows an effect in the battle's user interface.
class OrvoCmtUIEffect : public EffectCommand {
    void OnPlay() override {
        const Ref<GameObject> node = GameObject::Find(kNodePath);
        // Checked before SpawnEffect, so that a missing node leaves no effect behind.
        if (!node) {
            return Log::Error(
                "[OrvoCmtUIEffect]no UI node:UICanvas//GUIRoot//UI_Battle_Effects_Panel//Node_EffectsParent");
        }
        Transform& effect = SpawnEffect();
        // Must be read before HangUnder, which changes the parent.
        m_kOrgParent = effect.GetParent();
        HangUnder(effect, node->transform());
    }

    void OnEffectEnding(GameObject& effect) override { HangUnder(effect.transform(), m_kOrgParent); }

    Ref<Transform> m_kOrgParent;
};

const RegisterComponent<OrvoCmtUIEffect> kType("OrvoCmtUIEffect");

}  // namespace
