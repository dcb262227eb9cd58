/*
 * Finds a place from PosType, spawns the effect there with the actor's heading, and leaves pausing
 * and releasing to the base class. The effect gets no parent here, so it does not follow
 * characters that move.
 */
#include "presentation/battle/orvo_battle_formation.h"
#include "presentation/timeline/effects/effect_command.h"

namespace {

enum class EffectPosType { SELF_FORMATION_CENTER = 2, TARGET_FORMATION_CENTER = 5, SCENE_CENTER = 6 };

EnumNames NamesOf(EffectPosType) {
    using enum EffectPosType;
    return {{"SELF_FORMATION_CENTER", SELF_FORMATION_CENTER},
            {"TARGET_FORMATION_CENTER", TARGET_FORMATION_CENTER},
            {"SCENE_CENTER", SCENE_CENTER}};
}

/// Shows an effect in the middle of a formation or of the scene.
class OrvoCmtEffectOnPos : public EffectCommand {
public:
    static void Describe(Fields<OrvoCmtEffectOnPos>& fields) {
        // The base class does not describe DelayReleaseTime, so it is added here; otherwise it
        // would keep its default of 0.
        fields.Include<EffectCommand>()
            .Add("PosType", &OrvoCmtEffectOnPos::PosType)
            .Add("DelayReleaseTime", &OrvoCmtEffectOnPos::DelayReleaseTime)
            .Add("IsScale", &OrvoCmtEffectOnPos::IsScale);
    }

private:
    void OnPlay() override {
        // This comes before the spawn, so if the search throws, no effect has been taken from the
        // pool.
        const Vector3 position = FindPosition();
        const Transform& actor = Actor().transform();

        Transform& effect = SpawnEffect();
        effect.SetPosition(position);
        effect.SetForward(actor.GetForward());
        // Without IsScale the scale is still set, to one, so that a reused effect does not keep an
        // earlier one.
        effect.SetLocalScale(IsScale ? actor.GetLocalScale() : Vector3::One());
    }

    Vector3 FindPosition() const {
        switch (PosType) {
            case EffectPosType::SELF_FORMATION_CENTER: return CenterOf(Actor());
            case EffectPosType::TARGET_FORMATION_CENTER: return CenterOf(Target());
            case EffectPosType::SCENE_CENTER: return OrvoBattleFormation::SceneCenter;
        }
        // Only a value outside the enum gets here, such as 3, which lies in a gap between the
        // named ones.
        return {};
    }

    EffectPosType PosType = EffectPosType::TARGET_FORMATION_CENTER;
    bool IsScale = true;  // like the actor
};

const RegisterComponent<OrvoCmtEffectOnPos> kType("OrvoCmtEffectOnPos");

}  // namespace
