/*
 * Lends a command one effect from a pool that is made in PreloadSync() and cleared when the
 * command is destroyed. SpawnEffect() keeps the control of the effect it took, and pauses reach
 * the effect through that control. A stop lets go of the control first, then winds the effect down
 * and releases it.
 */
#include "presentation/timeline/effects/effect_command.h"

#include "core/pools/pool_module.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/renderers/trail_renderer.h"
#include "presentation/battle/orvo_battle_engine.h"

using namespace engine;
using GameBase::PoolModule;

namespace {

constexpr float kFrozenTrailTime = 1'000'000;

template <class T>
std::vector<Ref<T>> PartsOf(const GameObject& effect) {
    // Inactive parts are included, since an effect may be hidden at the moment it is paused or
    // stopped.
    return effect.GetComponentsInChildren<T>(Inactive::Include);
}

}  // namespace

void EffectCommand::Describe(Fields<EffectCommand>& fields) {
    fields.Include<OrvoCmtBase>().Add("Prefab", &EffectCommand::Prefab);
}

std::optional<std::string> EffectCommand::GetPrefabName() const {
    return Prefab ? std::optional(Prefab->GetName()) : std::nullopt;
}

void EffectCommand::PreloadSync() {
    if (Prefab) m_kPrefabPool = CreatePoolByPrefab(Prefab->GetName(), PoolRootType::SKILL);
}

GameBase::PoolPtr EffectCommand::CreatePoolByPrefab(const std::string& prefabName, PoolRootType root) const {
    const auto parent =
        root == PoolRootType::ACTOR ? OrvoBattleEngine::GetActorRoot() : OrvoBattleEngine::GetSkillRoot();
    // The instance id keeps commands with the same prefab apart: "Fire" in the command with id 42
    // gets the pool "Fire42".
    return PoolModule::Instance()->CreatePool(Format("{0}{1}", prefabName, GetInstanceID()), Prefab, 1, false, parent);
}

void EffectCommand::ClearPrefabPool() {
    // The member is emptied before the pool is cleared, so a second call does nothing.
    if (const auto pool = std::exchange(m_kPrefabPool, nullptr)) PoolModule::Instance()->Clear(true, pool->GetName());
}

Transform& EffectCommand::SpawnEffect(bool allowPause) {
    if (!m_kPrefabPool) throw Error("the command {0} has no Prefab, or its timeline was not preloaded", GetName());
    // The template goes along, since the pool module may have collected the idle pool.
    m_kEffectPoolCtrl = OrvoBattleEngine::CreateEffect(m_kPrefabPool->GetName(), nullptr, false, 0, allowPause, Prefab);
    return m_kEffectPoolCtrl->transform();
}

void EffectCommand::OnPauseChanged(bool paused) {
    if (const Ref<GameObject> effect = GetEffect()) PasuseEffect(*effect, paused);
}

void EffectCommand::OnStop(bool force) {
    // From here on GetEffect() returns nothing, and another stop finds no control and returns
    // early.
    const Ref<GameBase::PoolCtrl> control = std::exchange(m_kEffectPoolCtrl, nullptr);
    if (!control) return;

    GameObject& effect = control->gameObject();
    if (IsPause()) PasuseEffect(effect, false);  // or the next run would get it frozen
    effect.SetActive(true);                      // a hidden one would not count down
    for (const auto& particles : PartsOf<ParticleSystem>(effect)) particles->Stop(false);
    OnEffectEnding(effect);
    control->Release(force ? 0 : DelayReleaseTime);
}

void EffectCommand::PasuseEffect(GameObject& effect, bool paused) {
    // Trails get their own time back, but the other parts resume at speed 1, whatever speed they
    // had before.
    const float speed = paused ? 0 : 1;
    for (const auto& animation : PartsOf<Animation>(effect)) {
        for (const auto& state : animation->GetStates()) state->speed = speed;
    }
    for (const auto& animator : PartsOf<Animator>(effect)) animator->speed = speed;
    for (const auto& particles : PartsOf<ParticleSystem>(effect)) particles->playbackSpeed = speed;

    // A trail with a time of 0.5 has that stored and gets kFrozenTrailTime, so that it does not
    // fade during the pause. Resuming takes the entry out of the map, and a trail without one is
    // left alone. Freezing must alternate with resuming, as a second freeze would store the frozen
    // time.
    for (const auto& trail : PartsOf<TrailRenderer>(effect)) {
        if (paused) {
            m_kPauseTrailMap[trail->GetInstanceID()] = std::exchange(trail->time, kFrozenTrailTime);
        } else if (const auto saved = m_kPauseTrailMap.extract(trail->GetInstanceID())) {
            trail->time = saved.mapped();
        }
    }
}
